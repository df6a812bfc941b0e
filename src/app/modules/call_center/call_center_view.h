#pragma once

#include <QWidget>

class CallCenterController;
class QListWidget;

namespace pos {
class FloatingButton;
class LoadingSwitch;
class NarrowFollower;
class OrderCardGrid;
class formTextField;
} // namespace pos

// A customer search beside the chosen customer's order cards. Narrow: the search until a
// customer is chosen, then the cards alone, with a button back to the search.
class CallCenterView : public QWidget {
    Q_OBJECT
public:
    CallCenterView();

    CallCenterController* controller() const { return controller_; }
    pos::formTextField* searchField() const { return field_; }
    QListWidget* hits() const { return hits_; }
    pos::OrderCardGrid* cards() const { return cards_; }
    QWidget* searchPanel() const { return searchPanel_; }
    pos::LoadingSwitch* ordersPanel() const { return ordersPanel_; }
    QWidget* clearButton() const;

private:
    void showHits();
    void arrange(bool narrow);

    CallCenterController* controller_;
    pos::NarrowFollower* narrow_;
    QWidget* searchPanel_;
    pos::formTextField* field_;
    QListWidget* hits_;
    pos::OrderCardGrid* cards_;
    pos::LoadingSwitch* ordersPanel_;
    pos::FloatingButton* clear_;
};
