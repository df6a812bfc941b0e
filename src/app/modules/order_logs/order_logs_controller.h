#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_payment.h"
#include "platform/core/observable.h"

#include <QObject>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// One order's log, looked up by the number typed: who did what to the order, and when.
class OrderLogsController : public QObject {
    Q_OBJECT
public:
    explicit OrderLogsController(QObject* parent = nullptr);

    void setOrderNumber(const QString& text) { orderNumber = text; }
    // Replaces the list with the typed order's log (nothing typed: an empty number). A failed
    // search keeps the indicator until a later one succeeds.
    QCoro::Task<> getLogs();

    pos::Observable<std::vector<LogModel>> logs;
    std::optional<QString> orderNumber;
    pos::Observable<bool> isLoading{false};
    // The search button takes no second tap while a search runs.
    pos::Observable<bool> isSearching{false};

private:
    pos::LatestLoad logsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل سجل الطلب"),
                               .isLoading = &isLoading,
                               .onFailure = pos::FailedLoad::keepsLoading,
                               .isRunning = &isSearching}};
};

// A log entry's four lines: the order and who acted, the action, its details, its time.
QStringList logLines(const LogModel& entry);
