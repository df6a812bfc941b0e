#pragma once

#include <QWidget>

class TreasuryReviewController;

namespace pos {
class DataTable;
}

// The treasury review under the wide bar. Wide: the collapsible filter panel, its arrow and the
// results (the orders' table and the totals); narrow (below 700): the short form. Crossing 700
// rebuilds the body; the state stays in the controller.
class TreasuryReviewView : public QWidget {
    Q_OBJECT
public:
    TreasuryReviewView();

    TreasuryReviewController* controller() const { return controller_; }
    QWidget* body() const { return body_; }
    bool isNarrow() const { return narrow_; }
    // The wide table, none in the narrow layout.
    pos::DataTable* table() const { return table_; }

private:
    void rebuild();
    QWidget* wideLayout();
    QWidget* results();

    TreasuryReviewController* controller_;
    QWidget* body_ = nullptr;
    pos::DataTable* table_ = nullptr;
    bool narrow_ = false;
};
