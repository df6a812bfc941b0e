#pragma once

#include <QWidget>

class KitchenController;

// An empty screen without a bar.
class KitchenView : public QWidget {
    Q_OBJECT
public:
    KitchenView();

    KitchenController* controller() const { return controller_; }

private:
    KitchenController* controller_;
};
