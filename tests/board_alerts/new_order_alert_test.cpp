/*
 * Follows a new-order announcement from the subscription through the system sound to the dialog,
 * the order's own sound, the bell and the reload of the orders. Tests that use handle() skip the
 * network and check the results as soon as it returns. Those that use announce() first wait for
 * the channel to have a subscriber, then for something that can be seen, such as a later order
 * reaching the bell, before they check what must not have happened. The order of announcements
 * therefore matters in them.
 */
#include "alert_board.h"
#include "app/modules/home/new_order_alert.h"
#include "platform/core/realtime/pusher_client.h"
#include "support/core/board_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString kVendor = QStringLiteral("مطعم التجربة");
const QString kRestaurantConfig = QStringLiteral(R"({"name": "مطعم التجربة", "is_restaurant": 1})");
const QString kChannel = QStringLiteral("my-channel");

// Gives a braced list the type of the board's id list, since QCOMPARE wants the same type on both
// sides and a bare braced list cannot stand in a ?: expression.
std::vector<qint64> ids(std::initializer_list<qint64> list) {
    return list;
}

} // namespace

class NewOrderAlertTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subscribers_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("subscribes");
        QTest::newRow("supervisor") << "supervisor" << true;
        QTest::newRow("supervisor among other keys") << "cashier,supervisor" << true;
        // The owner passes every permission test, yet hears nothing.
        QTest::newRow("owner") << "owner" << false;
        QTest::newRow("cashier") << "cashier" << false;
        QTest::newRow("profile not read") << "unknown" << false;
    }

    // One client and one subscription for a supervisor's board, however often it is asked, and
    // the connection goes with the board.
    void subscribers() {
        QFETCH(QString, who);
        QFETCH(bool, subscribes);
        auto board = std::make_unique<AlertBoard>(kRestaurantConfig, who);
        // The fixture's constructor has called this once already, so here it is the second
        // request, which must not add a client or a subscription.
        board->home().listenToPusher();
        if (!subscribes) {
            QVERIFY(board->home().findChildren<pos::PusherClient*>().isEmpty());
            QCOMPARE(board->server.connectionCount(), 0);
            return;
        }
        // The connection and the subscription arrive through the event loop. Once the subscriber
        // is there, the counts below can be compared without waiting.
        QTRY_COMPARE(board->server.subscribers(kChannel), 1);
        QCOMPARE(board->home().findChildren<pos::PusherClient*>().size(), 1);
        QCOMPARE(board->server.connectionCount(), 1);
        QCOMPARE(board->server.count(QStringLiteral("pusher:subscribe")), 1);
        // The application key is the setting, in the service's address.
        QCOMPARE(board->server.requestUrls().front().path(),
                 QStringLiteral("/app/0123456789abcdef0123"));

        // The board goes here while the fixture lives on, so home() must not be used after this
        // line; the server is still there to see the connection close.
        board::signOut();
        QTRY_COMPARE(board->server.openConnections(), 0);
    }

    void clientOptions_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expectedHost");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("tls");
        QTest::newRow("hosted service") << "ws-ap2.pusher.com"
                                        << "ws-ap2.pusher.com" << 0 << true;
        QTest::newRow("hosted with a port") << "ws.example.com:8443"
                                            << "ws.example.com" << 8443 << true;
        QTest::newRow("loopback with a port") << "127.0.0.1:6001"
                                              << "127.0.0.1" << 6001 << false;
        QTest::newRow("localhost") << "localhost"
                                   << "localhost" << 0 << false;
    }

    void clientOptions() {
        QFETCH(QString, host);
        QFETCH(QString, expectedHost);
        QFETCH(int, port);
        QFETCH(bool, tls);
        auto settings = pos::InstallationSettings::defaults();
        settings.realtimeHost = host;
        settings.realtimeKey = QStringLiteral("abc");
        // The options come from the settings alone, so no board or server is needed here.
        const auto options = NewOrderAlert::clientOptions(settings);
        QCOMPARE(options.key, QStringLiteral("abc"));
        QCOMPARE(options.host, expectedHost);
        QCOMPARE(int(options.port), port);
        QCOMPARE(options.tls, tls);
    }

    void vendorName_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("handled");
        const QString kitchen = QStringLiteral(R"({"name": "Demo Kitchen"})");
        const QByteArray id = "41";
        QTest::newRow("same name") << kitchen << AlertBoard::payload("Demo Kitchen", id) << true;
        // The comparison is exact: neither letter case nor the trailing space of the next row is
        // forgiven.
        QTest::newRow("other case") << kitchen << AlertBoard::payload("demo kitchen", id) << false;
        QTest::newRow("extra space")
            << kitchen << AlertBoard::payload("Demo Kitchen ", id) << false;
        QTest::newRow("another vendor")
            << kRestaurantConfig << AlertBoard::payload("مطعم آخر", id) << false;
        QTest::newRow("no name sent")
            << kRestaurantConfig << QByteArray(R"({"orderId": 41})") << false;
        QTest::newRow("name not a text")
            << kRestaurantConfig << QByteArray(R"({"client_name": 5, "orderId": 41})") << false;
        QTest::newRow("no configuration") << QString() << AlertBoard::payload(kVendor, id) << false;
        QTest::newRow("configuration without a name")
            << R"({"is_restaurant": 1})" << AlertBoard::payload("", id) << false;
    }

    // Only announcements naming this vendor's configuration exactly are handled at all.
    void vendorName() {
        QFETCH(QString, config);
        QFETCH(QByteArray, data);
        QFETCH(bool, handled);
        AlertBoard board(config);
        board.handle(data);
        // Handled means all three effects and not handled means none, so a name that does not
        // match must be turned away before even the system sound. handle() has waited for the end,
        // so nothing can come late.
        QCOMPARE(board.audio.systemAlertsStarted(), handled ? 1 : 0);
        QCOMPARE(board.alerts.shown, handled ? ids({41}) : ids({}));
        QCOMPARE(board.home().notifiedOrderIds(), handled ? ids({41}) : ids({}));
    }

    // A branch's configuration put into the board later is the one matched from then on.
    void branchConfigurationCounts() {
        AlertBoard board(kRestaurantConfig);
        // The subscription was made under the first configuration. Order 7 names that old vendor
        // and is dropped, order 8 names the new one and is shown, so the name has to be read at
        // each announcement and not kept from the time of subscribing.
        board.home().config = board::config(R"({"name": "فرع المعادي"})");
        board.handle(AlertBoard::payload(kVendor, "7"));
        board.handle(AlertBoard::payload("فرع المعادي", "8"));
        QCOMPARE(board.alerts.shown, ids({8}));
    }

    // With 0 ms the first 7 can be finished before its repeat is looked at; with 300 ms the repeat
    // comes while the first is still waiting, before its dialog is shown. An id noted only after
    // the sound would fail the second row.
    void sameIdTwice_data() {
        QTest::addColumn<int>("alertMs");
        QTest::newRow("after the first has been announced") << 0;
        QTest::newRow("while the first waits for the system sound") << 300;
    }

    // One dialog and one pair of sounds per id, and the id once on the bell.
    void sameIdTwice() {
        QFETCH(int, alertMs);
        AlertBoard board(kRestaurantConfig);
        board.audio.setSystemAlertDuration(std::chrono::milliseconds(alertMs));
        // An event triggered before the channel has a subscriber would reach nobody, and the wait
        // for the bell would run out.
        QTRY_COMPARE(board.server.subscribers(kChannel), 1);
        board.announce(AlertBoard::payload(kVendor, "7"));
        board.announce(AlertBoard::payload(kVendor, "7"));
        board.announce(AlertBoard::payload(kVendor, "9"));
        // Order 9 is sent last, so its arrival on the bell tells that the repeated 7 has had its
        // turn as well.
        QVERIFY(board.waitNotified(9));
        QCOMPARE(board.home().notifiedOrderIds(), ids({7, 9}));
        QCOMPARE(board.alerts.shown, ids({7, 9}));
        // Three announcements, two system sounds: the repeat is dropped before its sound starts,
        // not merely kept from the dialog.
        QCOMPARE(board.audio.systemAlertsStarted(), 2);
        QCOMPARE(int(board.audio.appSounds().size()), 2);
        QTRY_COMPARE(board.reloads(), 2);
    }

    void orderIdNotWhole_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("text") << AlertBoard::payload(kVendor, R"("12")");
        QTest::newRow("decimal") << AlertBoard::payload(kVendor, "12.5");
        QTest::newRow("null") << AlertBoard::payload(kVendor, "null");
        QTest::newRow("missing") << QByteArray(R"({"client_name": "مطعم التجربة"})");
        // This is 2^64 - 1 and the next row is 2^63. Both fit an unsigned 64-bit number, which is
        // how the JSON library holds them, but not a qint64: a plain conversion would turn them
        // into -1 and the lowest negative value instead of refusing them.
        QTest::newRow("beyond 64 bits") << AlertBoard::payload(kVendor, "18446744073709551615");
        QTest::newRow("beyond a signed 64 bits")
            << AlertBoard::payload(kVendor, "9223372036854775808");
    }

    // The system sound and the reload happen; nothing is remembered, shown or played after them.
    void orderIdNotWhole() {
        QFETCH(QByteArray, data);
        AlertBoard board(kRestaurantConfig);
        QTRY_COMPARE(board.server.subscribers(kChannel), 1);
        board.announce(data);
        // A valid order follows as a marker. When 20 is on the bell the odd one has been through
        // the handler, so its absence can be checked without a fixed delay.
        board.announce(AlertBoard::payload(kVendor, "20"));
        QVERIFY(board.waitNotified(20));
        QCOMPARE(board.home().notifiedOrderIds(), ids({20}));
        QCOMPARE(board.alerts.shown, ids({20}));
        QCOMPARE(board.audio.systemAlertsStarted(), 2);
        QCOMPARE(int(board.audio.appSounds().size()), 1);
        QTRY_COMPARE(board.reloads(), 2);
    }

    // The dialog's "اغلاق" silences that order's sound only.
    void stopSoundIsPerOrder() {
        AlertBoard board(kRestaurantConfig);
        QTRY_COMPARE(board.server.subscribers(kChannel), 1);
        board.announce(AlertBoard::payload(kVendor, "1"));
        board.announce(AlertBoard::payload(kVendor, "2"));
        QVERIFY(board.waitNotified(2));
        // Both lists are in the order of the announcements, so index 1 is order 2 and index 0 is
        // order 1, which must go on playing.
        board.alerts.stopSounds[1]();
        QVERIFY(board.audio.appSounds()[0]->playing());
        QVERIFY(board.audio.appSounds()[1]->stopped());
        // Stopping a sound that has ended already does nothing.
        board.audio.appSounds()[0]->finishPlaying();
        board.alerts.stopSounds[0]();
        QVERIFY(!board.audio.appSounds()[0]->stopped());
    }

    // A board released while an announcement waits for the system sound does nothing more.
    void boardLeavesDuringTheSystemSound() {
        AlertBoard board(kRestaurantConfig);
        board.audio.setSystemAlertDuration(200ms);
        QTRY_COMPARE(board.server.subscribers(kChannel), 1);
        board.announce(AlertBoard::payload(kVendor, "3"));
        // Signing out only after the sound has started puts the release inside the 200 ms wait.
        // Earlier, the announcement might not have reached the handler at all and the test would
        // prove nothing.
        QTRY_COMPARE(board.audio.systemAlertsStarted(), 1);
        board::signOut();
        // The handler would go on when the sound ends, so the checks wait for that moment; before
        // it, an empty list would say nothing.
        QTRY_COMPARE(board.audio.systemAlertsFinished(), 1);
        QVERIFY(board.alerts.shown.empty());
        QCOMPARE(board.reloads(), 0);
    }
};

POS_TEST(NewOrderAlertTest)
#include "new_order_alert_test.moc"
