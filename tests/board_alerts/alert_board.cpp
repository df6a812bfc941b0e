/*
 * Sets up a signed-in board whose backend, real-time server and sound player are fakes, each put
 * in place before the board opens. Announcements then reach it by two routes: announce() goes
 * through the fake server, so callers wait with waitNotified(), while handle() calls the board's
 * NewOrderAlert directly and returns when it has ended. reloads() counts order requests made since
 * the opening ones were cleared.
 */
#include "alert_board.h"

#include "app/data/online/api_request.h"
#include "app/modules/home/new_order_alert.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/board_paths.h"
#include "support/core/requests_in_flight.h"

#include <QTest>
#include <algorithm>

AlertBoard::AlertBoard(const QString& configJson, const QString& who) {
    backend.useAsApi();
    backend.reply("GET", board_paths::kOrders, 200, "[]");
    backend.reply("GET", board_paths::kDeliveryMen, 200, "[]");
    ApiRequest::createSignedInClient(QStringLiteral("token"));
    if (!server.listen())
        qFatal("the fake real-time server cannot listen");
    auto settings = pos::installationSettings();
    settings.realtimeHost = server.host() + QLatin1Char(':') + QString::number(server.port());
    settings.realtimeKey = QStringLiteral("0123456789abcdef0123");
    pos::setInstallationSettings(settings);
    pos::AudioPlayer::install(&audio);

    home_ = &board::open(configJson);
    if (!backend.waitForRequests(2))
        qFatal("the board did not ask for its profile");
    backend.clearRequests();
    board::signIn(*home_, who);
    home_->listenToPusher();
}

AlertBoard::~AlertBoard() {
    board::signOut();
    // A reload the handler started may still be on its way.
    pos::test::waitForRequestsToEnd();
    pos::AudioPlayer::install(nullptr);
}

void AlertBoard::announce(const QByteArray& data) {
    // The hyphen in the event name is U+2011, the non-breaking one; a name with a plain "-" would
    // be another event.
    server.trigger(QStringLiteral("my-channel"), QStringLiteral("my\u2011event"),
                   QString::fromUtf8(data));
}

// The id goes in as raw JSON, so null, 12.5 or a quoted "12" can be sent too. The name is not
// escaped and must hold no quotes or backslashes.
QByteArray AlertBoard::payload(const QString& clientName, const QByteArray& orderId) {
    return R"({"client_name": ")" + clientName.toUtf8() + R"(", "orderId": )" + orderId + '}';
}

void AlertBoard::handle(const QByteArray& data) {
    auto* alert = home_->findChild<NewOrderAlert*>();
    if (!alert)
        qFatal("the board has not subscribed");
    pos::test::await(alert->handle(nlohmann::json::parse(data.toStdString())));
}

bool AlertBoard::waitNotified(qint64 orderId) {
    return QTest::qWaitFor([&] {
        const auto& ids = home_->notifiedOrderIds();
        return std::find(ids.begin(), ids.end(), orderId) != ids.end();
    });
}

int AlertBoard::reloads() const {
    return int(
        std::count_if(backend.requests().begin(), backend.requests().end(),
                      [](const auto& request) { return request.path == board_paths::kOrders; }));
}
