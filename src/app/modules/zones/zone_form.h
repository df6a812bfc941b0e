#pragma once

#include "app/core/functions/save_request.h"
#include "app/models/zone/zone_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// The state of the zone dialog, for a new zone or one being edited, and its save.
class ZoneForm : public QObject {
    Q_OBJECT
public:
    explicit ZoneForm(const std::optional<ZonesGetModel>& zone, QObject* parent = nullptr);

    QString name;
    // The last whole number the charge input held; none for a new zone until one is typed.
    OptInt minimumShippingCharge;
    pos::FormKey formKey;
    // Nothing is loaded: the form shows at once.
    pos::Observable<bool> isLoading{false};
    pos::SaveRequest saving;

    // "انشاء منطقة", or "تعديل منطقة" for a zone handed in.
    QString title() const;
    // What the charge input starts with: the zone's charge as a whole number, or nothing.
    QString chargeText() const;

    // Validates the form, then sends the zone; nothing while a save runs.
    QCoro::Task<> save();

Q_SIGNALS:
    // The back-end took the zone: the dialog closes and its callback runs.
    void saved();

private:
    OptInt id_;
    bool editing_;
};

// The confirmed deletion of one zone.
class ZoneDeletion : public QObject {
    Q_OBJECT
public:
    // `id`: the zone's, 0 for a zone that has none.
    explicit ZoneDeletion(qint64 id, QObject* parent = nullptr);

    pos::SaveRequest saving;

    // Sends the deletion; nothing while one runs.
    QCoro::Task<> remove();

Q_SIGNALS:
    // The back-end removed the zone: the confirmation closes and the list reloads.
    void deleted();

private:
    qint64 id_;
};
