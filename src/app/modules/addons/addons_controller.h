#pragma once

#include "app/core/functions/latest_load.h"
#include "app/modules/addons/addon_rows.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>

// The vendor's add-ons, by id: switched on and off, and deleted, each change followed by a
// fresh read of the list so that it shows what the back-end holds.
class AddonsController : public QObject {
    Q_OBJECT
public:
    explicit AddonsController(QObject* parent = nullptr);

    // Starts the first load without waiting for it.
    void onInit();
    // A failed read keeps the indicator until a later read succeeds.
    QCoro::Task<> getAddons();
    // `status` 1 or 0; the switch keeps its position until the list is read again.
    QCoro::Task<> updateStatus(qint64 id, int status);
    // At once, without a question; the list is read again whatever the answer.
    QCoro::Task<> deleteAddons(qint64 id);

    AddonRows addons;
    pos::Observable<bool> isLoading{true};

private:
    pos::LatestLoad loads_{{.failureMessage = QStringLiteral("تعذر تحميل الاضافات"),
                            .isLoading = &isLoading,
                            .onFailure = pos::FailedLoad::keepsLoading}};
};
