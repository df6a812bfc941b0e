#pragma once

#include "app/models/public/customer_search_model.h"

#include <QWidget>
#include <functional>

class CreateClientAddressController;
class QVBoxLayout;

namespace pos {
class formTextField;
}

// The new-address form of one customer, shown as a bottom sheet. It closes itself once the
// address is stored, or when a cancel is confirmed.
class CreateClientAddress : public QWidget {
    Q_OBJECT
public:
    // `onSaved` receives the address as the form built it, after the back-end stored it.
    CreateClientAddress(CustomerSearchModel client,
                        std::function<void(const CustomerAddressModel&)> onSaved,
                        QWidget* parent = nullptr);

    CreateClientAddressController& controller() const { return *controller_; }

private:
    void rebuildZones();
    void cancel();

    CreateClientAddressController* controller_;
    pos::formTextField* deliveryPrice_ = nullptr;
    QWidget* zoneChoice_ = nullptr;
};
