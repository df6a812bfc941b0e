#include "app/modules/order_logs/order_logs_controller.h"

#include "app/data/online/data_parser.h"

namespace {} // namespace

OrderLogsController::OrderLogsController(QObject* parent)
    : QObject(parent) {}

QCoro::Task<> OrderLogsController::getLogs() {
    auto show = [this](std::vector<LogModel> entries) { logs.set(std::move(entries)); };
    co_await logsLoad_.run(DataParser().getLogs(orderNumber.value_or(QString())), show);
}

QStringList logLines(const LogModel& entry) {
    const Logable who = entry.logable.value_or(Logable{});
    const QString order = entry.modelId ? QString::number(*entry.modelId) : QString();
    return {QStringLiteral("الطلب#") + order + QStringLiteral("  - ") + orEmpty(who.fName) +
                QLatin1Char(' ') + orEmpty(who.lName),
            orEmpty(entry.actionType), orEmpty(entry.actionDetails), orEmpty(entry.createdAt)};
}
