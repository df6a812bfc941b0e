#pragma once

#include <QWidget>

class QPushButton;
class TreasuryReviewController;

namespace pos {
class DataTable;
}

// The review on a narrow window: the few filters while nothing is listed, the short list and
// its totals.
class TreasuryNarrow : public QWidget {
    Q_OBJECT
public:
    explicit TreasuryNarrow(TreasuryReviewController& controller, QWidget* parent = nullptr);

    QWidget* filters() const { return filters_; }
    pos::DataTable* list() const { return list_; }
    QPushButton* fromBox() const { return fromBox_; }
    QPushButton* toBox() const { return toBox_; }

private:
    QWidget* filterColumn();
    void pickFrom();
    void pickTo();
    void showDates();

    TreasuryReviewController& controller_;
    QWidget* filters_ = nullptr;
    pos::DataTable* list_ = nullptr;
    QPushButton* fromBox_ = nullptr;
    QPushButton* toBox_ = nullptr;
};
