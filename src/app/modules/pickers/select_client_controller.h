#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/public/customer_search_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The state and requests of the client picker: customers found by phone or name, a new customer
// added, the picked customer's saved addresses. Each pick goes to the host through onClient or
// onAddress; the host closes the picker when it has what it needs.
class SelectClientController : public QObject {
    Q_OBJECT
public:
    SelectClientController(std::function<void(const CustomerSearchModel&)> onClient,
                           std::function<void(const CustomerAddressModel&)> onAddress,
                           QObject* parent = nullptr);

    // Every change of the phone or the name input searches with its text as typed, an emptied
    // input included. The latest keystroke's reply fills the table.
    void searchByPhone(const QString& text);
    void searchByName(const QString& text);
    // Adds the customer of the two inputs once the form passes, then searches by the phone; the
    // new customer is listed by that search, not picked.
    QCoro::Task<> addCustomer();
    // The user tapped a row of the customers table. Another customer than the picked one drops
    // the picked address and the address list until the new customer's list arrives.
    void pickCustomer(int row);
    // The user tapped a row of the addresses table.
    void pickAddress(int row);
    // Loads the picked customer's addresses again (a new one was saved).
    void reloadAddresses();

    pos::Observable<std::vector<CustomerSearchModel>> customers;
    pos::Observable<std::vector<CustomerAddressModel>> addresses;
    pos::Observable<std::optional<CustomerSearchModel>> selectedCustomer{std::nullopt};
    pos::Observable<std::optional<CustomerAddressModel>> selectedAddress{std::nullopt};
    // While a new customer is being added.
    pos::Observable<bool> addingCustomer{false};
    // The form of the phone and name inputs.
    pos::FormKey form;

private:
    QCoro::Task<> searchCustomers(QString text);
    QCoro::Task<> loadAddresses();

    std::function<void(const CustomerSearchModel&)> onClient_;
    std::function<void(const CustomerAddressModel&)> onAddress_;
    std::optional<QString> phoneText_;
    std::optional<QString> nameText_;
    pos::LatestLoad searches_{{.failureMessage = QStringLiteral("تعذر البحث عن العملاء")}};
    pos::LatestLoad addressLoads_{{.failureMessage = QStringLiteral("تعذر تحميل العناوين")}};
};
