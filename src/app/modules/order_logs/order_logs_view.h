#pragma once

#include <QWidget>

class OrderLogsController;
class QToolButton;
class QVBoxLayout;

namespace pos {
class LoadingSwitch;
class formTextField;
} // namespace pos

// One order's log: the number typed in "رقم الطلب", the search button at the field's end, and the
// entries in the order received. Enter in the field does not search.
class OrderLogsView : public QWidget {
    Q_OBJECT
public:
    OrderLogsView();

    OrderLogsController* controller() const { return controller_; }
    pos::formTextField* numberField() const { return field_; }
    QToolButton* searchButton() const { return search_; }
    // The entries shown, each its four lines.
    QList<QStringList> shownEntries() const;
    bool showsLoading() const;

private:
    void showLogs();

    OrderLogsController* controller_;
    QToolButton* search_;
    pos::formTextField* field_;
    pos::LoadingSwitch* body_;
    QWidget* entries_;
    QVBoxLayout* list_;
};
