/*
 * Finds customers, adds new ones and keeps the address list in step with the picked customer. Both
 * search inputs end in searchCustomers() and share searches_, so a name search takes over from a
 * phone search still running. pickCustomer() sets selectedCustomer, from which loadAddresses()
 * takes the id, and pickAddress() works on the list that load brings. addCustomer() uses the texts
 * the two search methods remembered and, unless the request throws, ends in a search of its own.
 */
#include "app/modules/pickers/select_client_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/data_parser_customers.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcClientPicker, "pos.pickers.clients")

} // namespace

SelectClientController::SelectClientController(
    std::function<void(const CustomerSearchModel&)> onClient,
    std::function<void(const CustomerAddressModel&)> onAddress, QObject* parent)
    : QObject(parent)
    , onClient_(std::move(onClient))
    , onAddress_(std::move(onAddress)) {}

void SelectClientController::searchByPhone(const QString& text) {
    phoneText_ = text;
    pos::launch(searchCustomers(text), "customer search");
}

void SelectClientController::searchByName(const QString& text) {
    // Kept for addCustomer(). The search itself goes by this one text and leaves the phone out.
    nameText_ = text;
    pos::launch(searchCustomers(text), "customer search");
}

QCoro::Task<> SelectClientController::searchCustomers(QString text) {
    auto show = [this](std::vector<CustomerSearchModel> found) { customers.set(std::move(found)); };
    co_await searches_.run(DataParser().getCustomersSearch(text), show, pos::LoadCause::typing);
}

QCoro::Task<> SelectClientController::addCustomer() {
    if (addingCustomer() || !form.validate())
        co_return;
    QPointer<SelectClientController> guard(this);
    // Taken before the wait, so the search afterwards uses the phone that was sent even if the
    // input has changed since.
    const QString phone = phoneText_.value_or(QString());
    addingCustomer.set(true);
    std::optional<CustomerSearchModel> added;
    try {
        added = co_await DataParser().addCustomer(nameText_.value_or(QString()), phone);
    } catch (const std::exception& error) {
        qCWarning(lcClientPicker) << "adding a customer failed:" << error.what();
        // The picker may have closed during the request, and the members used below would be gone
        // with it.
        if (!guard)
            co_return;
        addingCustomer.set(false);
        renderError(QStringLiteral("تعذر اضافة العميل"));
        co_return;
    }
    if (!guard)
        co_return;
    // A refused customer (a phone already listed, say) is told; the search then shows whoever
    // holds that phone, and the button is free again once it has.
    if (!added)
        renderError(QStringLiteral("تعذر اضافة العميل"));
    co_await searchCustomers(phone);
    // The search was a second wait, so the guard is asked again.
    if (guard)
        addingCustomer.set(false);
}

void SelectClientController::pickCustomer(int row) {
    if (row < 0 || size_t(row) >= customers().size())
        return;
    const CustomerSearchModel customer = customers()[size_t(row)];
    // Tapping the picked customer again keeps the address and the list, and only reloads the list.
    // Going from customer 5 to customer 7 clears both, so an address of 5 cannot be picked for 7
    // while the load runs.
    const bool another = !selectedCustomer() || selectedCustomer()->id != customer.id;
    selectedCustomer.set(customer);
    if (another) {
        selectedAddress.set(std::nullopt);
        addresses.set({});
    }
    // selectedCustomer has to be set by now, because loadAddresses() reads the id from it before
    // its first wait.
    pos::launch(loadAddresses(), "customer addresses");
    // The host may close the picker on a pick: nothing of it is touched after the call.
    const auto onClient = onClient_;
    onClient(customer);
}

void SelectClientController::pickAddress(int row) {
    if (row < 0 || size_t(row) >= addresses().size())
        return;
    // A copy, so the host's callback still has a valid address if the list changes during the
    // call.
    const CustomerAddressModel address = addresses()[size_t(row)];
    selectedAddress.set(address);
    const auto onAddress = onAddress_;
    onAddress(address);
}

void SelectClientController::reloadAddresses() {
    pos::launch(loadAddresses(), "customer addresses");
}

QCoro::Task<> SelectClientController::loadAddresses() {
    const OptInt userId = selectedCustomer() ? selectedCustomer()->id : std::nullopt;
    if (!userId) {
        // Whatever list is still on its way belongs to another customer.
        addressLoads_.dropRunning();
        co_return;
    }
    auto show = [this](std::vector<CustomerAddressModel> list) { addresses.set(std::move(list)); };
    co_await addressLoads_.run(DataParser().getCustomerAddresses(*userId), show);
}
