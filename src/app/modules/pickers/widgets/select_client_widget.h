#pragma once

#include "app/models/public/customer_search_model.h"

#include <QWidget>
#include <functional>

class SelectClientController;
class QPushButton;

namespace pos {
class DataTable;
}

// The client picker: find a customer by phone or name or add one, pick one, then pick one of
// its saved addresses or add a new one. Each pick goes to the host, which closes the picker when
// it has what it needs.
class SelectClientWidget : public QWidget {
    Q_OBJECT
public:
    // `onClient` receives each customer tapped, `onAddress` each address tapped. A host that holds
    // an address drops it when onClient brings another customer.
    SelectClientWidget(std::function<void(const CustomerSearchModel&)> onClient,
                       std::function<void(const CustomerAddressModel&)> onAddress,
                       QWidget* parent = nullptr);

    SelectClientController& controller() const { return *controller_; }
    // Hosts show it in a dialog: room for both tables.
    QSize sizeHint() const override;

private:
    QWidget* searchForm();
    void openAddressForm();
    void showPicks();

    SelectClientController* controller_;
    QPushButton* addCustomer_ = nullptr;
    QPushButton* addAddress_ = nullptr;
    pos::DataTable* customersTable_ = nullptr;
    pos::DataTable* addressesTable_ = nullptr;
};
