#pragma once

#include <QWidget>

class ActivateDeliveryMenController;
class DeliveryMenRows;

namespace pos {
class DataTable;
}

// Every delivery man with a switch for whether he is active. A switch shows what the back-end
// holds: it moves when the reloaded list says so.
class ActivateDeliveryMenView : public QWidget {
    Q_OBJECT
public:
    ActivateDeliveryMenView();

    ActivateDeliveryMenController* controller() const { return controller_; }
    pos::DataTable* table() const { return table_; }

private:
    ActivateDeliveryMenController* controller_;
    DeliveryMenRows* rows_;
    pos::DataTable* table_;
};
