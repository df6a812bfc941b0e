/*
 * Finds or adds the client of an order, manages that client's addresses and keeps the delivery fee
 * input in step with the chosen address. Selecting a client, storing an address and deleting one
 * all lead to getCustomerAddresses, which reads the list again, selects an address and writes its
 * fee. When an order is edited, its own client and address are preferred to the first in the list.
 * Coroutines that continue after a request hold a QPointer and test it before using members.
 * goForward is the gate to the point-of-sale page.
 */
#include "app/core/functions/dialogs.h"
#include "app/data/config/settings.h"
#include "app/data/online/data_parser_customers.h"
#include "app/modules/new_order/new_order_controller.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcNewOrderClient, "pos.new_order.client")

const QString kNewOrderDefaultFee = QStringLiteral("30");

// Missing text becomes an empty string, so an input is cleared instead of keeping the value of the
// previous client or address.
QString newOrderText(const OptText& value) {
    return value.value_or(QString());
}

} // namespace

// Only an absent fee gets the default of 30; a fee of zero is present and stays as it is.
void NewOrderController::setFeeOf(const std::optional<Number>& fee) {
    deliveryFeeController.setText(fee ? fee->text() : kNewOrderDefaultFee);
}

void NewOrderController::typeCustomerPhone(const QString& text) {
    // Stored before the length test, so addCustomer has the number even when it is too short to
    // search for.
    newCustomerPhone = text;
    // The search starts with the sixth character: "01012" sends nothing, "010123" does.
    if (text.size() > 5)
        pos::launch(getCustomers(text, pos::LoadCause::typing), "the client search");
}

// The text is taken by value because the coroutine is launched without being awaited and may
// outlive the caller's string.
QCoro::Task<> NewOrderController::getCustomers(QString text, pos::LoadCause cause) {
    QPointer<NewOrderController> guard(this);
    auto show = [this](std::vector<CustomerSearchModel> found) {
        customers.set(std::move(found));
        // Only an edit picks a client by itself. A new order just shows the matches, and a search
        // without matches leaves the selection as it was.
        if (!orderId || customers().empty())
            return;
        // The edited order's own client among those sharing the number, else the first.
        const Order* order = editedOrderRecord();
        // 0 stands for an order without a client id and matches nobody. With clients 8 and 12
        // found, an order of client 12 selects 12, and one without an id selects 8.
        const qint64 own = order && order->userId ? *order->userId : 0;
        auto hit = std::find_if(customers().begin(), customers().end(),
                                [own](const CustomerSearchModel& c) { return own && c.id == own; });
        // Set directly rather than through selectCustomer, so the recipient name and phone inputs
        // are not overwritten.
        selectedCustomer.set(hit != customers().end() ? *hit : customers().front());
        pos::launch(getCustomerAddresses(), "the client's addresses");
    };
    co_await customerSearches_.run(DataParser().getCustomersSearch(text), show, cause);
    // The edit's client lookup ends with its search, whether it found the client or not.
    if (guard && !customerSearches_.isRunning())
        isCustomerLoading.set(false);
}

void NewOrderController::selectCustomer(const CustomerSearchModel& client) {
    selectedCustomer.set(client);
    // These inputs are what addCustomerAddress sends as the contact, so a new address starts with
    // the client's own name and phone.
    recipientNameController.setText(newOrderText(client.fName));
    contactPhoneController.setText(newOrderText(client.phone));
    pos::launch(getCustomerAddresses(), "the client's addresses");
}

QCoro::Task<> NewOrderController::addCustomer() {
    // The flag turns away a second press while the first request is on its way, which would add
    // the client twice.
    if (isAddingCustomer() || !customerFormKey.validate())
        co_return;
    QPointer<NewOrderController> guard(this);
    isAddingCustomer.set(true);
    std::optional<CustomerSearchModel> added;
    try {
        added = co_await DataParser().addCustomer(newCustomerName.value_or(QString()),
                                                  newCustomerPhone.value_or(QString()));
    } catch (const std::exception& error) {
        // The exception ends here and leaves `added` empty, so a failed request and a reply
        // without a client share the error path below.
        qCWarning(lcNewOrderClient) << "adding a client failed:" << error.what();
    }
    if (!guard)
        co_return;
    // Lowered before the result is looked at, so the form is free again after success and failure
    // alike.
    isAddingCustomer.set(false);
    if (!added) {
        renderError(QStringLiteral("تعذر اضافة العميل"));
        co_return;
    }
    selectCustomer(*added);
    // The new client is appended to the shown list, which spares another search.
    customers.edit([&added](std::vector<CustomerSearchModel>& list) { list.push_back(*added); });
}

QCoro::Task<> NewOrderController::getCustomerAddresses() {
    // Without a client id nothing is requested, and the addresses already shown stay.
    if (!selectedCustomer() || !selectedCustomer()->id)
        co_return;
    auto show = [this](std::vector<CustomerAddressModel> list) {
        // The last address of the reply comes first and becomes the default: 3, 7, 9 turns into 9,
        // 7, 3 and selects 9.
        std::reverse(list.begin(), list.end());
        addresses.set(std::move(list));
        // Without addresses the selection is cleared, but the fee input keeps its text.
        if (addresses().empty()) {
            selectedAddress.set(std::nullopt);
            return;
        }
        CustomerAddressModel chosen = addresses().front();
        const Order* order = editedOrderRecord();
        // The edited order's address is looked up only while none is selected. If that address is
        // 7 in the list above, the first load selects 7; a reload with 7 selected goes to the
        // front entry, 9.
        if (orderId && !selectedAddress() && order) {
            for (const CustomerAddressModel& address : addresses()) {
                // The id is tested first because two missing ids would compare equal.
                if (order->deliveryAddressId && address.id == order->deliveryAddressId) {
                    chosen = address;
                    break;
                }
            }
        }
        selectedAddress.set(chosen);
        // Whatever was typed as the fee gives way to the fee of the selected address.
        setFeeOf(chosen.deliveryFee);
    };
    co_await addressLoads_.run(DataParser().getCustomerAddresses(*selectedCustomer()->id), show);
}

void NewOrderController::selectAddress(const CustomerAddressModel& address) {
    selectedAddress.set(address);
    setFeeOf(address.deliveryFee);
}

void NewOrderController::selectAddressToEdit(const CustomerAddressModel& address) {
    // The next addCustomerAddress sends this id. An address without one gives 0, the same value as
    // when no address is being edited.
    editedAddressId = address.id.value_or(0);
    contactPhoneController.setText(newOrderText(address.contactPersonNumber));
    recipientNameController.setText(newOrderText(address.contactPersonName));
    backupPhoneController.setText(newOrderText(address.contactPersonNumber2));
    landmarkController.setText(newOrderText(address.address));
    // The field names are shifted against the inputs, and this must mirror the arguments in
    // addCustomerAddress. Road "12", house "3" and floor "8" appear as property number 12, floor 3
    // and apartment 8.
    propertyNumberController.setText(newOrderText(address.road));
    floorController.setText(newOrderText(address.house));
    apartmentController.setText(newOrderText(address.floor));
    setFeeOf(address.deliveryFee);
}

QCoro::Task<> NewOrderController::addCustomerAddress() {
    if (isSavingAddress() || !addressFormKey.validate())
        co_return;
    if (!selectedCustomer() || !selectedCustomer()->id)
        co_return;
    QPointer<NewOrderController> guard(this);
    const qint64 userId = *selectedCustomer()->id;
    isSavingAddress.set(true);
    bool stored = false;
    try {
        // The landmark opens the address line; the back-end keeps the property number as the
        // road, the floor as the house and the apartment as the floor.
        stored = co_await DataParser().addCustomerAddress(
            QString(), recipientNameController.text(), contactPhoneController.text(),
            backupPhoneController.text(), deliveryFee(), apartmentController.text(),
            floorController.text(), landmarkController.text(), propertyNumberController.text(),
            userId, {.id = editedAddressId, .lat = latitude(), .lng = longitude()});
    } catch (const std::exception& error) {
        qCWarning(lcNewOrderClient) << "saving an address failed:" << error.what();
    }
    if (!guard)
        co_return;
    // After a failure editedAddressId and the inputs are kept, so pressing again sends the same
    // address with the same id.
    if (!stored) {
        isSavingAddress.set(false);
        renderError(QStringLiteral("تعذر حفظ العنوان"));
        co_return;
    }
    // Cleared after a successful save, or the next new address would be sent under this one's id.
    editedAddressId = 0;
    // The "+" stays held until the list shows the stored address: a press meanwhile would store
    // it a second time.
    co_await getCustomerAddresses();
    // Tested again because the controller may have gone during the reload.
    if (guard)
        isSavingAddress.set(false);
}

QCoro::Task<> NewOrderController::deleteCustomerAddress(qint64 id) {
    if (deletingAddresses.holds(id))
        co_return;
    QPointer<NewOrderController> guard(this);
    // Never read, but needed: the hold lives until the coroutine ends, which keeps the id held
    // through the request and the reload.
    const pos::HeldRows::Hold held = deletingAddresses.hold(id);
    try {
        co_await DataParser().deleteCustomerAddress(id);
    } catch (const std::exception& error) {
        qCWarning(lcNewOrderClient) << "deleting address" << id << "failed:" << error.what();
    }
    if (!guard)
        co_return;
    pos::DialogService::instance()->closeTopDialog();
    // The list is read again after a failed request too, so it shows what the back-end still has.
    co_await getCustomerAddresses();
}

void NewOrderController::confirmDeleteAddress(const CustomerAddressModel& address) {
    QPointer<NewOrderController> guard(this);
    // The id is copied because the answer comes later, when the referenced address may have been
    // replaced by a reload.
    const qint64 id = address.id.value_or(0);
    areYouSure(
        [guard, id] {
            if (guard)
                pos::launch(guard->deleteCustomerAddress(id), "deleting an address");
        },
        QStringLiteral("هل أنت متأكد من رغبتك في حذف العنوان"), QStringLiteral("تنبيه"));
}

void NewOrderController::selectSearchResultAddress(const ZoneModel& zone) {
    isAddressLoading.set(true);
    deliveryFeeController.setText(zone.minimumShippingCharge
                                      ? QString::number(*zone.minimumShippingCharge)
                                      : kNewOrderDefaultFee);
    isAddressLoading.set(false);
}

std::vector<ZoneModel> NewOrderController::zonesMatching(const QString& text) const {
    std::vector<ZoneModel> matches;
    // Every name contains the empty string, so without this test an empty search would return all
    // named zones.
    if (text.isEmpty())
        return matches;
    for (const ZoneModel& zone : zones()) {
        if (zone.name && zone.name->contains(text, Qt::CaseInsensitive))
            matches.push_back(zone);
    }
    return matches;
}

void NewOrderController::goForward(pos::PageFactory pointOfSalePage) {
    // Only the first gap is reported, the client before the address, since addresses are loaded
    // for a client. Takeaway asks for a client only when the settings require it, and the `pos`
    // type asks for nothing.
    std::optional<QString> missing;
    switch (orderType()) {
    case OrderTypes::delivery:
        if (!selectedCustomer())
            missing = QStringLiteral("ادخل بيانات العميل");
        else if (!selectedAddress())
            missing = QStringLiteral("ادخل بيانات التوصيل");
        break;
    case OrderTypes::takeaway:
        if (!selectedCustomer() && Settings().customerInfoRequiredInTakeaway)
            missing = QStringLiteral("ادخل بيانات العميل");
        break;
    case OrderTypes::pos:
        break;
    }
    if (missing) {
        pos::DialogService::instance()->showAlert(pos::AlertKind::error, *missing);
        return;
    }
    pos::RouteStack::instance().pushPage(std::move(pointOfSalePage));
}
