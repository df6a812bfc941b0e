#pragma once

#include <QWidget>

class ScheduledOrdersController;
class QVBoxLayout;

namespace pos {
class DateRangeFilter;
}

// The scheduled orders day by day: the two dates and "بحث", then a section a day of the range
// searched, each its date strip over a row of order cards.
class ScheduledOrdersView : public QWidget {
    Q_OBJECT
public:
    ScheduledOrdersView();

    ScheduledOrdersController* controller() const { return controller_; }
    pos::DateRangeFilter* range() const { return range_; }
    // The dates of the sections shown, in order.
    QStringList sectionDates() const;

private:
    void showSections();
    QWidget* section(const QDate& day);

    ScheduledOrdersController* controller_;
    pos::DateRangeFilter* range_;
    QWidget* sections_;
    QVBoxLayout* list_;
};
