#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/public/customer_search_model.h"
#include "app/models/zone/zone_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

// The state and request of the new-address form for one customer.
class CreateClientAddressController : public QObject {
    Q_OBJECT
public:
    // `client` receives the address; `onSaved` gets the address as the form built it, once the
    // back-end has stored it.
    CreateClientAddressController(CustomerSearchModel client,
                                  std::function<void(const CustomerAddressModel&)> onSaved,
                                  QObject* parent = nullptr);

    // The delivery zones; while there are any, the delivery price comes from the zone chosen.
    QCoro::Task<> loadZones();
    // The zones whose name holds the text, case and all.
    std::vector<ZoneModel> zonesMatching(const QString& text) const;
    // Puts the zone's least shipping charge, or the vendor's delivery charge when it has none,
    // into the delivery price.
    void chooseZone(const ZoneModel& zone);
    // Posts the address once the form passes and waits for the back-end. Stored: onSaved, then
    // saved(). Refused or lost: an error alert, and the form keeps every input.
    QCoro::Task<> save();

    const CustomerSearchModel& client() const { return client_; }

    pos::TextController contactNumber;
    pos::TextController recipientName;
    pos::TextController buildingNumber;
    pos::TextController floor;
    pos::TextController apartment;
    pos::TextController deliveryPrice;
    pos::TextController landmark;
    pos::TextController deliveryAddress;
    pos::TextController sparePhone;
    pos::Observable<std::vector<ZoneModel>> zones;
    // While the address is being posted; it stays on once stored, until the form has gone.
    pos::Observable<bool> saving{false};
    pos::FormKey form;

Q_SIGNALS:
    // The address is stored: the form closes.
    void saved();

private:
    void failedToSave();

    CustomerSearchModel client_;
    std::function<void(const CustomerAddressModel&)> onSaved_;
    pos::LatestLoad zoneLoads_{{.failureMessage = QStringLiteral("تعذر تحميل المناطق")}};
};
