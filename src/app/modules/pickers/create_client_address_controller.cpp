/*
 * Turns the inputs of the address form into one address stored for a customer. loadZones() fills
 * `zones`, zonesMatching() narrows that list, and chooseZone() writes a charge into deliveryPrice,
 * the input save() reads back, so the zone itself is not part of the request. save() goes from
 * validation through the request to the host's callback, and `saving` shuts out a second run on
 * the way.
 */
#include "app/modules/pickers/create_client_address_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/config/settings.h"
#include "app/data/online/data_parser_customers.h"
#include "app/data/online/data_parser_staff.h"
#include "app/models/reading/text_numbers.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcAddressForm, "pos.pickers.address")

} // namespace

// contactNumber and recipientName are declared before client_, so they read the phone and name
// before the move can empty `client`. Keep that order in the class.
CreateClientAddressController::CreateClientAddressController(
    CustomerSearchModel client, std::function<void(const CustomerAddressModel&)> onSaved,
    QObject* parent)
    : QObject(parent)
    , contactNumber(client.phone.value_or(QString()))
    , recipientName(client.fName.value_or(QString()))
    , client_(std::move(client))
    , onSaved_(std::move(onSaved)) {}

QCoro::Task<> CreateClientAddressController::loadZones() {
    auto show = [this](std::vector<ZoneModel> list) { zones.set(std::move(list)); };
    co_await zoneLoads_.run(DataParser().getZones(), show);
}

std::vector<ZoneModel> CreateClientAddressController::zonesMatching(const QString& text) const {
    std::vector<ZoneModel> matches;
    for (const ZoneModel& zone : zones()) {
        // A zone without a name matches no text, while an empty text matches each named zone.
        if (zone.name && zone.name->contains(text, Qt::CaseSensitive))
            matches.push_back(zone);
    }
    return matches;
}

void CreateClientAddressController::chooseZone(const ZoneModel& zone) {
    deliveryPrice.setText(zone.minimumShippingCharge ? QString::number(*zone.minimumShippingCharge)
                                                     : QString::number(Settings().deliveryCharge));
}

QCoro::Task<> CreateClientAddressController::save() {
    if (saving() || !form.validate())
        co_return;
    if (!client_.id) {
        // Nobody to store the address for: nothing is sent.
        failedToSave();
        co_return;
    }
    QPointer<CreateClientAddressController> guard(this);
    // A price that does not parse falls back on the vendor's delivery charge.
    const double fee = reading::parseDecimal(deliveryPrice.text().toStdString())
                           .value_or(Settings().deliveryCharge);
    CustomerAddressModel address;
    address.contactPersonNumber = contactNumber.text();
    address.contactPersonNumber2 = sparePhone.text();
    address.address = deliveryAddress.text();
    address.userId = client_.id;
    address.contactPersonName = recipientName.text();
    address.deliveryFee = Number(fee);
    // The back-end keeps the building number as the road, the floor as the house and the
    // apartment as the floor.
    address.road = buildingNumber.text();
    // Building 12, floor 3, apartment 7 goes out as road 12, house 3, floor 7.
    address.floor = apartment.text();
    address.house = floor.text();

    saving.set(true);
    bool stored = false;
    try {
        stored = co_await DataParser().addCustomerAddress(
            *address.address, *address.contactPersonName, *address.contactPersonNumber,
            *address.contactPersonNumber2, fee, *address.floor, *address.house, landmark.text(),
            *address.road, *client_.id);
    } catch (const std::exception& error) {
        // `stored` stays false, so a lost request ends like a refused one.
        qCWarning(lcAddressForm) << "saving an address failed:" << error.what();
    }
    // The form may have gone during the wait, so no member is touched before this test.
    if (!guard)
        co_return;
    if (!stored) {
        saving.set(false);
        failedToSave();
        co_return;
    }
    // The host may destroy this controller inside the call, and onSaved_ with it. The copy lives
    // in the coroutine instead, and the guard is asked again before the signal.
    const auto onSaved = onSaved_;
    onSaved(address);
    if (guard)
        Q_EMIT saved();
}

void CreateClientAddressController::failedToSave() {
    renderError(QStringLiteral("تعذر حفظ العنوان"));
}
