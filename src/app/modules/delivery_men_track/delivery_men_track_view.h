#pragma once

#include <QWidget>

class DeliveryMenTrackController;
class QBoxLayout;
class QStackedWidget;

namespace pos {
class NarrowFollower;
class OrderCardGrid;
class StaticMapImage;
} // namespace pos

// The delivery men beside the map of their positions, or the picked man's orders. Narrow: a strip
// of the men over his orders, without a map.
class DeliveryMenTrackView : public QWidget {
    Q_OBJECT
public:
    DeliveryMenTrackView();

    DeliveryMenTrackController* controller() const { return controller_; }
    bool isNarrow() const;
    // Null on a narrow window.
    pos::StaticMapImage* map() const { return map_; }
    pos::OrderCardGrid* cards() const { return cards_; }
    // The wide pane's map and list buttons; null on a narrow window.
    QWidget* mapButton() const { return mapButton_; }
    QWidget* listButton() const { return listButton_; }

private:
    void rebuild();
    QWidget* wideBody();
    QWidget* narrowBody();
    QWidget* menList(bool narrow);
    void showMen();
    void showPane();

    DeliveryMenTrackController* controller_;
    pos::NarrowFollower* narrow_;
    QWidget* body_ = nullptr;
    QBoxLayout* men_ = nullptr;
    QStackedWidget* pane_ = nullptr;
    pos::StaticMapImage* map_ = nullptr;
    pos::OrderCardGrid* cards_ = nullptr;
    QWidget* mapButton_ = nullptr;
    QWidget* listButton_ = nullptr;
};
