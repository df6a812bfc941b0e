#include "app/modules/zones/zone_form.h"

#include "app/data/online/zones_remote_datasource.h"

#include <QPointer>

ZoneForm::ZoneForm(const std::optional<ZonesGetModel>& zone, QObject* parent)
    : QObject(parent)
    , saving(this)
    , id_(zone ? zone->id : std::nullopt)
    , editing_(zone.has_value()) {
    if (zone) {
        name = zone->name.value_or(QString());
        minimumShippingCharge = zone->minimumShippingCharge;
    }
}

QString ZoneForm::title() const {
    return editing_ ? QStringLiteral("تعديل منطقة") : QStringLiteral("انشاء منطقة");
}

QString ZoneForm::chargeText() const {
    return minimumShippingCharge ? QString::number(*minimumShippingCharge) : QString();
}

QCoro::Task<> ZoneForm::save() {
    if (saving.isSaving() || !formKey.validate())
        co_return;
    QPointer<ZoneForm> self(this);
    auto send = [zone = ZoneModel{id_, name, minimumShippingCharge}] {
        return ZonesRemoteDatasource().storeZone(zone);
    };
    const std::optional<ResponseModel> accepted = co_await saving.run(send);
    if (self && accepted)
        Q_EMIT saved();
}

ZoneDeletion::ZoneDeletion(qint64 id, QObject* parent)
    : QObject(parent)
    , saving(this)
    , id_(id) {}

QCoro::Task<> ZoneDeletion::remove() {
    QPointer<ZoneDeletion> self(this);
    auto send = [id = id_] { return ZonesRemoteDatasource().deleteZone(id); };
    const std::optional<ResponseModel> accepted = co_await saving.run(send);
    if (self && accepted)
        Q_EMIT deleted();
}
