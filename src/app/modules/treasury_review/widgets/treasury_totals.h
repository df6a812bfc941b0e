#pragma once

#include <QWidget>

class QGridLayout;
class TreasuryReviewController;

// The total rows under the review's list, each a caption and its amount with the currency, kept
// up to date with the list. The narrow screen leaves out the cash due from the delivery men.
class TreasuryTotals : public QWidget {
    Q_OBJECT
public:
    TreasuryTotals(const TreasuryReviewController& controller, bool withDeliveryReceipt,
                   QWidget* parent = nullptr);

    // The rows as shown, "caption: amount" each, for tests and benchmarks.
    QStringList shownRows() const;

private:
    void fill();

    const TreasuryReviewController& controller_;
    bool withDeliveryReceipt_;
    QGridLayout* grid_;
};
