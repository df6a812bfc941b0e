#pragma once

#include "app/core/functions/latest_load.h"
#include "app/enums/master_data_keys.h"
#include "app/modules/units/unit_rows.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>

// One kind of master data (units, tables, waiters, client types, stores, suppliers): its
// entries, each switched on or off and deleted in its row.
class UnitsController : public QObject {
    Q_OBJECT
public:
    explicit UnitsController(MasterDataKeys masterDataKey, QObject* parent = nullptr);

    // Starts the first load without waiting for it.
    void onInit();
    // Every entry of the kind, the one the back-end gives last shown first. A failed read shows
    // no entries.
    QCoro::Task<> getUnits();
    // Removes the first row of that entry once the back-end agrees; otherwise says it failed.
    QCoro::Task<> deleteUnit(qint64 id);
    // The row shows the new state at once; the back-end is told, and its answer not awaited by
    // anyone.
    QCoro::Task<> changeStatus(qint64 id, int active);

    MasterDataKeys masterDataKey() const { return masterDataKey_; }
    // Units have their own creation form and a value column.
    bool isUnits() const { return masterDataKey_ == MasterDataKeys::units; }

    UnitRows units;
    pos::Observable<bool> isLoading{true};

private:
    std::optional<int> rowOf(qint64 id) const;

    MasterDataKeys masterDataKey_;
    pos::LatestLoad loads_{
        {.failureMessage = QStringLiteral("تعذر تحميل البيانات"), .isLoading = &isLoading}};
};
