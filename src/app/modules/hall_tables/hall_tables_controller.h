#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/master_data.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>
#include <vector>

// The dining room at a glance: every table, free or with its open order. Read once a visit.
class HallTablesController : public QObject {
    Q_OBJECT
public:
    explicit HallTablesController(QObject* parent = nullptr);

    // Starts reading the tables without waiting.
    void onInit();
    // Every dining table, in the back-end's order; a failed read leaves the grid as it was and
    // tells the user.
    QCoro::Task<> getTables();

    pos::Observable<std::vector<MasterData>> tables;

private:
    pos::LatestLoad tablesLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الطاولات")}};
};

// A table is free unless the back-end says it is not.
bool isFreeTable(const MasterData& table);
