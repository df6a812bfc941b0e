/*
 * Declares a screen widget that shows two tables, instalments and scheduled orders, over one
 * controller. Private builders make the rows above the tables, and the widgets are kept as plain
 * pointers in the members. The public getters only hand these pointers out, so callers can reach a
 * field or table without searching the widget tree.
 */
#pragma once

#include <QWidget>

class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class ScheduledPaymentsController;

namespace pos {
class DataTable;
class formTextField;
} // namespace pos

// The instalments and the scheduled orders under the wide bar: the filter row, the tabs with
// "انشاء", and the shown tab's table. One layout for every width.
class ScheduledPaymentsView : public QWidget {
    Q_OBJECT
public:
    ScheduledPaymentsView();

    ScheduledPaymentsController* controller() const { return controller_; }
    pos::formTextField* orderFilter() const { return orderFilter_; }
    pos::formTextField* phoneField() const { return phoneField_; }
    pos::formTextField* referenceFilter() const { return referenceFilter_; }
    QWidget* customersList() const { return customersList_; }
    pos::DataTable* paymentsTable() const { return paymentsTable_; }
    pos::DataTable* ordersTable() const { return ordersTable_; }
    QStackedWidget* body() const { return body_; }

private:
    QWidget* filterRow();
    QWidget* customerSearch();
    QWidget* tabsRow();
    void showCustomers();
    void showBody();
    void pickDateOf(bool from);

    // The one pointer without a default value, so the constructor has to set it. The widget
    // pointers below start as null and stay null until the constructor or a builder fills them.
    ScheduledPaymentsController* controller_;
    pos::formTextField* orderFilter_ = nullptr;
    pos::formTextField* phoneField_ = nullptr;
    pos::formTextField* referenceFilter_ = nullptr;
    QWidget* customersList_ = nullptr;
    QVBoxLayout* customersLayout_ = nullptr;
    QPushButton* fromBox_ = nullptr;
    QPushButton* toBox_ = nullptr;
    QPushButton* paymentsTab_ = nullptr;
    QPushButton* ordersTab_ = nullptr;
    pos::DataTable* paymentsTable_ = nullptr;
    pos::DataTable* ordersTable_ = nullptr;
    QStackedWidget* body_ = nullptr;
};
