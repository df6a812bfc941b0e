#pragma once

#include <QWidget>

class OrderDetailsController;

// The delivery track's position on a static map, opened above the order's details. It reads the
// track once, when it opens; a round button opens the position on the external maps site.
class deliveryOnMap : public QWidget {
    Q_OBJECT
public:
    deliveryOnMap();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OrderDetailsController* controller;
    QWidget* body_;
    QWidget* mapButton_ = nullptr;
};
