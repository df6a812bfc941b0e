#pragma once

#include <QWidget>

class HomeController;

// The delivery men at hand, one chip each under a heading; it hides itself while there are
// none. The chips only inform.
class availableDeliveryMen : public QWidget {
    Q_OBJECT
public:
    explicit availableDeliveryMen(HomeController& home, QWidget* parent = nullptr);

private:
    void showMen();

    HomeController& home_;
    QWidget* chips_;
};
