#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"
#include "app/modules/home/home_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcTables, "pos.tables")

// The order a move answers with, when it is an id the details screen can open.
std::optional<int> movedOrder(const reading::Value& body) {
    const auto data = body.member("data");
    if (!data || !data->isInteger())
        return std::nullopt;
    const qint64 id = data->integer();
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(id);
}

QString messageOf(const reading::Value& body) {
    const auto message = body.member("message");
    return message && message->isString() ? QString::fromStdString(std::string(message->string()))
                                          : QString();
}

// Transfer and merge send the same form and read the same reply; only the transfer's reply goes
// to the console.
// Ends the board's move when the request ends, however it ends.
struct MoveInFlight {
    explicit MoveInFlight(QPointer<HomeController> board)
        : home(std::move(board)) {
        home->movingTables.set(true);
    }
    ~MoveInFlight() {
        if (home)
            home->movingTables.set(false);
    }
    QPointer<HomeController> home;
};

QCoro::Task<> moveTables(QPointer<HomeController> home, QString path, bool logReply) {
    const auto from = home->fromTable();
    const auto to = home->toTable();
    // A second press while the first move is on its way sends nothing.
    if (!from || !to || home->movingTables())
        co_return;
    const MoveInFlight inFlight(home);
    const nlohmann::ordered_json form{{"from_table", nullable(from->id)},
                                      {"to_table", nullable(to->id)}};
    const pos::ApiReply reply = co_await ApiRequest::postRequest(form, path, true);
    if (!home)
        co_return;
    if (logReply)
        replies::debugBody("table transfer", reply);

    // Only a real truth value counts: anything else ends here, without a word to the cashier but
    // with one in the log.
    const std::optional<bool> status = replies::booleanMember(reply);
    if (!status) {
        qCWarning(lcTables) << "the tables move was answered without a boolean \"status\"";
        co_return;
    }
    if (!*status) {
        pos::DialogService::instance()->showAlert(pos::AlertKind::error, messageOf(reply.data));
        co_return;
    }

    pos::launch(home->getOrders(), "orders after moving a table");
    Q_EMIT home->tablesMoved();
    // The move stands even when the reply names no order we can open: the board has reloaded
    // and the dialog is closed, only the details stay shut.
    if (const std::optional<int> order = movedOrder(reply.data))
        openOrderDetails(*order);
    else
        qCWarning(lcTables) << "the tables moved, but the reply names no order to open";
}

} // namespace

QCoro::Task<> HomeController::transferTable() {
    return moveTables(this, endPoints().transferTable, true);
}

QCoro::Task<> HomeController::mergeTable() {
    return moveTables(this, endPoints().mergeTables, false);
}
