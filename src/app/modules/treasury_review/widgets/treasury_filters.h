#pragma once

#include <QWidget>

class TreasuryReviewController;

namespace pos {
class DateRangeFilter;
}

// The filters of the review, from the period down to the collection state, and its four
// buttons. Picking a filter only stores it in the controller; the buttons request.
class TreasuryFilters : public QWidget {
    Q_OBJECT
public:
    explicit TreasuryFilters(TreasuryReviewController& controller, QWidget* parent = nullptr);

    pos::DateRangeFilter* range() const { return range_; }

private:
    QWidget* buttons();

    TreasuryReviewController& controller_;
    pos::DateRangeFilter* range_;
};

// The drop-downs over the controller's lists, rebuilt as each list arrives: the cashiers (with
// "الكل" when `withAll`), and, for the wide panel, the hall workers and the delivery men.
QWidget* cashierFilter(TreasuryReviewController& controller, bool withAll);
QWidget* statusFilter(TreasuryReviewController& controller, bool captioned);
QWidget* orderTypeFilter(TreasuryReviewController& controller, bool captioned);
