#pragma once

#include <QWidget>

class AddonsController;

// The add-ons: "انشاء", then the table of add-ons with their switch, "تعديل" and delete.
class AddonsView : public QWidget {
    Q_OBJECT
public:
    AddonsView();

    AddonsController* controller() const { return controller_; }

private:
    AddonsController* controller_;
};
