#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/new_order_alert.h"
#include "app/services/auth/auth_functions.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/demo_world.h"
#include "support/core/fake_audio_player.h"
#include "support/core/recording_new_order_alerts.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <algorithm>
#include <qcoro/qcoronetworkreply.h>

namespace {

QCoro::Task<QByteArray> post(QUrl url) {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(QNetworkRequest(url), QByteArray()));
    co_await reply.get();
    co_return reply->readAll();
}

} // namespace

// A supervisor's board hears the demo's announcement of a new order as it happens.
class DemoAlertsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { board::signOut(); }

    void supervisorHearsNewOrder() {
        pos::test::DemoWorld world;
        pos::test::FakeAudioPlayer audio;
        pos::AudioPlayer::install(&audio);
        pos::test::RecordingNewOrderAlerts alerts;
        const auto token = pos::test::await(AuthFunctions().getToken(
            QStringLiteral("supervisor@tendro.example"), QStringLiteral("demo1234")));
        QVERIFY(token);
        ApiRequest::createSignedInClient(*token);

        auto& stack = pos::RouteStack::instance();
        stack.setPages({{QStringLiteral("/home"), std::make_shared<HomeBinding>(), {}},
                        {QStringLiteral("/login"), nullptr, {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        HomeController& home = *pos::Registry::find<HomeController>();
        QTRY_VERIFY(home.findChild<NewOrderAlert*>() &&
                    home.findChild<NewOrderAlert*>()->isSubscribed());
        QTRY_VERIFY(!home.isLoading());

        const QByteArray answer = pos::test::await(
            post(world.backend.baseUrl().resolved(QUrl(QStringLiteral("demo/announce-order")))));
        const auto reply = nlohmann::json::parse(answer.toStdString(), nullptr, false);
        QVERIFY2(reply.contains("order_id"), answer.constData());
        const qint64 id = reply["order_id"];

        QTRY_COMPARE(home.notifiedOrderIds(), std::vector<qint64>{id});
        QCOMPARE(alerts.shown, std::vector<qint64>{id});
        QCOMPARE(audio.systemAlertsStarted(), 1);
        QCOMPARE(int(audio.appSounds().size()), 1);
        // The board's reload brings the new order in.
        QTRY_VERIFY(std::any_of(home.orders().begin(), home.orders().end(),
                                [id](const OrderModel& order) { return order.id == id; }));
        // The reload goes on to the delivery men; nothing may be left waiting at the end.
        QVERIFY(pos::test::waitForRequestsToEnd());
    }
};

POS_TEST(DemoAlertsTest)
#include "demo_alerts_test.moc"
