/*
 * Exercises the realtime client end to end over a local socket: connecting, subscribing,
 * delivering event data, keeping alive, reconnecting and giving up. Most cases build a Session,
 * which starts a fake server, connects the client to it and collects what the bound handler gets;
 * the case then makes the server send, stay silent or close, and checks both ends. Everything runs
 * on one event loop, so effects that cross the socket are waited for and not read at once. Cases
 * about a failing or late first connection skip the usual start and drive the client by hand.
 */
#include "platform/core/realtime/pusher_client.h"
#include "support/core/fake_pusher_server.h"
#include "support/core/test_registry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

using namespace std::chrono_literals;
using pos::PusherClient;
using pos::test::FakePusherServer;

namespace {

const QString orderChannel = QStringLiteral("my-channel");
// The hyphen here is U+2011, the non-breaking one, so this name differs from "my-event" typed with
// an ASCII hyphen although the two look alike. Retyping it by hand would break the match.
const QString newOrderEvent = QStringLiteral("my\u2011event");
const QString key = QStringLiteral("0123456789abcdef0123");

using Adjust = std::function<void(PusherClient::Options&)>;

// A fake server and a client connected to it, subscribed to the channel and recording every
// data object delivered for the event.
struct Session {
    // Declared before the client, so that it is destroyed after it and the client never outlives
    // the server it talks to.
    FakePusherServer server;
    std::unique_ptr<PusherClient> client;
    std::vector<nlohmann::json> delivered;

    // Reads the server's port, so the server must be listening already. The adjustment runs last
    // and can therefore override any value set here.
    PusherClient::Options options(const Adjust& adjust = {}) const {
        PusherClient::Options o;
        o.key = key;
        o.host = server.host();
        o.port = server.port();
        o.tls = false;
        o.reconnectInterval = 20ms;
        o.maxReconnectInterval = 80ms;
        // Ten minutes outlasts any case, so neither pings nor pong timeouts disturb a test unless
        // it shortens them itself or the server announces a shorter activity timeout.
        o.activityTimeout = 10min;
        o.pongTimeout = 10min;
        if (adjust)
            adjust(o);
        return o;
    }

    // Returns the outcome of the first attempt only; false also when the server could not listen.
    bool connect(const Adjust& adjust = {}) {
        if (!server.listen())
            return false;
        client = std::make_unique<PusherClient>(options(adjust));
        return QCoro::waitFor(client->connectToService());
    }

    // Returns true only once the server has registered the subscription. Without that wait, an
    // event triggered right afterwards could be sent before anyone is subscribed and be lost. The
    // handler captures this, so a started Session must not be moved.
    bool start(const Adjust& adjust = {}) {
        if (!connect(adjust))
            return false;
        client->subscribe(orderChannel);
        client->bind(orderChannel, newOrderEvent,
                     [this](const nlohmann::json& data) { delivered.push_back(data); });
        return QTest::qWaitFor([this] { return server.subscribers(orderChannel) == 1; });
    }

    // Sends the data as JSON text: trigger(5) sends {"orderId":5}.
    void trigger(int orderId) {
        server.trigger(orderChannel, newOrderEvent,
                       QStringLiteral(R"({"orderId":%1})").arg(orderId));
    }
};

Adjust timers(std::chrono::milliseconds activity, std::chrono::milliseconds pong) {
    return [=](PusherClient::Options& o) {
        o.activityTimeout = activity;
        o.pongTimeout = pong;
    };
}

} // namespace

class PusherClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void connectsWithProtocolSixAndDeliversDecodedData() {
        Session s;
        QVERIFY(s.start());
        QCOMPARE(s.client->state(), PusherClient::State::Connected);
        // The part before the dot rises with each connection: 1001 is the first, and the
        // reconnection test expects 1002.
        QCOMPARE(s.client->socketId(), QStringLiteral("1001.4242"));

        const QUrl url = s.server.requestUrls().front();
        QCOMPARE(url.path(), QStringLiteral("/app/") + key);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("protocol")), QStringLiteral("6"));
        // Compared as text, so the order of the keys matters as well as their values. It is also
        // the first message the server gets: nothing is sent ahead of the subscription.
        QCOMPARE(s.server.received().front(),
                 QStringLiteral(R"({"event":"pusher:subscribe","data":{"channel":"my-channel"}})"));

        s.server.trigger(orderChannel, newOrderEvent,
                         QStringLiteral(R"({"client_name":"مطعم","orderId":42})"));
        QTRY_COMPARE(s.delivered.size(), size_t(1));
        QVERIFY(s.delivered[0]["orderId"] == 42);
        QVERIFY(s.delivered[0]["client_name"] == "مطعم");
    }

    void ignoresOtherEventsAndDataThatIsNotAnObject_data() {
        QTest::addColumn<QString>("channelName");
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<QString>("data");
        // Valid data for the first two rows, so that only the event name or the channel can be the
        // reason for ignoring them.
        const QString object = QStringLiteral(R"({"orderId":1})");
        QTest::newRow("ascii hyphen") << orderChannel << QStringLiteral("my-event") << object;
        QTest::newRow("other channel") << QStringLiteral("other") << newOrderEvent << object;
        QTest::newRow("array") << orderChannel << newOrderEvent << QStringLiteral("[1,2]");
        QTest::newRow("number") << orderChannel << newOrderEvent << QStringLiteral("7");
        QTest::newRow("string") << orderChannel << newOrderEvent << QStringLiteral(R"("text")");
        QTest::newRow("not json") << orderChannel << newOrderEvent << QStringLiteral("{orderId:1");
        QTest::newRow("empty") << orderChannel << newOrderEvent << QString();
        // The brackets are balanced and the text is well-formed JSON, which leaves the depth as
        // the only ground for rejecting it.
        QTest::newRow("nested 100,000 deep")
            << orderChannel << newOrderEvent
            << QStringLiteral(R"({"orderId":1,"x":%1})")
                   .arg(QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']')));
    }
    void ignoresOtherEventsAndDataThatIsNotAnObject() {
        QFETCH(QString, channelName);
        QFETCH(QString, eventName);
        QFETCH(QString, data);
        Session s;
        QVERIFY(s.start());
        // Joined but without a handler, so the row for the other channel tests how events are
        // matched to handlers and not merely a missing subscription.
        s.client->subscribe(QStringLiteral("other"));
        QTRY_COMPARE(s.server.subscribers(QStringLiteral("other")), 1);

        s.server.trigger(channelName, eventName, data);
        // One socket keeps its order: once the marker is in, the ignored one has been handled.
        s.trigger(99);
        QTRY_COMPARE(s.delivered.size(), size_t(1));
        // The size alone could be read as 1 just after a wrongly delivered event and before the
        // marker; the value proves that the one delivery is the marker.
        QVERIFY(s.delivered[0] == nlohmann::json({{"orderId", 99}}));
    }

    // A whole message nested too deep, as a hostile service could send it, is not parsed.
    void ignoresAMessageNestedTooDeep() {
        Session s;
        QVERIFY(s.start());
        const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
        // Here the data is an object inside the message and not a JSON text, so the depth is met
        // when the message itself is parsed, one stage earlier than in the table above.
        s.server.sendRaw(
            QStringLiteral(R"({"event":"%1","channel":"%2","data":{"orderId":1,"x":%3}})")
                .arg(newOrderEvent, orderChannel, deep));
        s.trigger(99);
        QTRY_COMPARE(s.delivered.size(), size_t(1));
        QVERIFY(s.delivered[0] == nlohmann::json({{"orderId", 99}}));
    }

    void answersTheServersPing() {
        Session s;
        QVERIFY(s.start());
        s.server.pingClients();
        QTRY_COMPARE(s.server.count(QStringLiteral("pusher:pong")), 1);
        QCOMPARE(s.server.received().last(),
                 QStringLiteral(R"({"event":"pusher:pong","data":{}})"));
    }

    void pingsWhenQuietAndKeepsTheConnectionWhilePongsCome() {
        Session s;
        // The pings span several pong timeouts: unless each pong is taken as the answer, the
        // connection is dropped before the last of them.
        QVERIFY(s.start(timers(20ms, 250ms)));
        // Each ping needs about 20 ms of quiet first, so twenty take some 400 ms, longer than the
        // 250 ms pong timeout.
        QTRY_VERIFY_WITH_TIMEOUT(s.server.count(QStringLiteral("pusher:ping")) >= 20, 20000);
        QCOMPARE(s.server.connectionCount(), 1);
        QCOMPARE(s.client->state(), PusherClient::State::Connected);
    }

    void theServersShorterActivityTimeoutWins() {
        Session s;
        // In seconds, and set before the client connects. The client's own limit is ten minutes
        // and its floor of 500 ms lies below one second, so a ping within the ten seconds allowed
        // can only come from the server's value.
        s.server.setActivityTimeout(1);
        QVERIFY(s.start([](PusherClient::Options& o) { o.minActivityTimeout = 500ms; }));
        QTRY_COMPARE_WITH_TIMEOUT(s.server.count(QStringLiteral("pusher:ping")), 1, 10000);
    }

    // A server asking for a ping every millisecond gets one per floor period at most.
    void aTinyActivityTimeoutIsFloored() {
        Session s;
        s.server.setActivityTimeout(0.001);
        QVERIFY(s.start([](PusherClient::Options& o) { o.minActivityTimeout = 400ms; }));
        QTest::qWait(1000);
        // With a floor of 400 ms, pings fall due at about 400 and 800 ms of the one-second wait,
        // which makes two; the limit leaves room for one more.
        QVERIFY(s.server.count(QStringLiteral("pusher:ping")) <= 3);
        // Keeps the upper bound from passing merely because no ping was sent at all.
        QTRY_VERIFY(s.server.count(QStringLiteral("pusher:ping")) >= 1);
    }

    void dropsASilentConnectionAndResubscribes() {
        Session s;
        s.server.setAnswerPings(false);
        QVERIFY(s.start(timers(30ms, 30ms)));
        // Counts connections ever made, not those open now. With 30 ms of quiet and 30 ms without
        // a pong, each one lasts only about 60 ms, so more than two may have come by the time this
        // is checked.
        QTRY_VERIFY(s.server.connectionCount() >= 2);
        s.server.setAnswerPings(true);
        QTRY_COMPARE(s.server.subscribers(orderChannel), 1);
        QVERIFY(s.server.count(QStringLiteral("pusher:subscribe")) >= 2);
        s.trigger(5);
        QTRY_COMPARE(s.delivered.size(), size_t(1));
    }

    void reconnectsAndResubscribesAfterALostConnection() {
        Session s;
        QVERIFY(s.start());
        // Attached after the start, so the first state recorded is the one that follows the loss
        // and not part of the initial connection.
        QSignalSpy states(s.client.get(), &PusherClient::stateChanged);
        s.server.dropConnections();
        QTRY_COMPARE(s.server.connectionCount(), 2);
        QTRY_COMPARE(s.server.subscribers(orderChannel), 1);
        QCOMPARE(states.first().first().value<PusherClient::State>(),
                 PusherClient::State::Reconnecting);
        QCOMPARE(s.client->state(), PusherClient::State::Connected);
        QCOMPARE(s.client->socketId(), QStringLiteral("1002.4242"));
        s.trigger(6);
        QTRY_COMPARE(s.delivered.size(), size_t(1));
    }

    // 4099 and 4100 sit on either side of the border between codes that end the client and codes
    // that let it come back.
    void followsTheCloseCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reconnects");
        QTest::newRow("4001 application unknown") << 4001 << false;
        QTest::newRow("4099 end of the final range") << 4099 << false;
        QTest::newRow("4100 over capacity, back off") << 4100 << true;
        QTest::newRow("4200 reconnect at once") << 4200 << true;
        QTest::newRow("4201 pong not received") << 4201 << true;
    }
    void followsTheCloseCodes() {
        QFETCH(int, code);
        QFETCH(bool, reconnects);
        Session s;
        QVERIFY(s.start());
        // Must be registered before the close. It also asserts: QtTest fails the case if the
        // expected critical message, with the code in it, never appears.
        if (!reconnects)
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("code %1").arg(code)));
        s.server.closeConnections(code, QStringLiteral("closing"));
        if (reconnects) {
            QTRY_COMPARE(s.server.connectionCount(), 2);
            QTRY_COMPARE(s.server.subscribers(orderChannel), 1);
        } else {
            QTRY_COMPARE(s.client->state(), PusherClient::State::Disconnected);
            // Several reconnection periods pass without a new connection.
            QTest::qWait(150);
            QCOMPARE(s.server.connectionCount(), 1);
        }
    }

    void aFailedFirstAttemptEndsWithFalse_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("unknown key") << QStringLiteral("key");
        QTest::newRow("nobody listening") << QStringLiteral("port");
        QTest::newRow("plain ws to a remote host") << QStringLiteral("remote");
        QTest::newRow("no key configured") << QStringLiteral("empty");
    }
    void aFailedFirstAttemptEndsWithFalse() {
        QFETCH(QString, failure);
        Session s;
        QVERIFY(s.server.listen());
        // Differs from the key the client sends, which is what the "unknown key" row relies on;
        // the other rows fail before the server could compare keys.
        s.server.setAppKey(QStringLiteral("ffffffffffffffffffff"));
        auto options = s.options();
        if (failure == QLatin1String("port")) {
            // Borrows a free port from the system and gives it up at the end of this block, so
            // nobody is listening there when the client connects.
            QTcpServer vacant;
            QVERIFY(vacant.listen(QHostAddress::LocalHost, 0));
            options.port = vacant.serverPort();
        } else if (failure == QLatin1String("remote")) {
            options.host = QStringLiteral("realtime.example.com");
        } else if (failure == QLatin1String("empty")) {
            options.key.clear();
        }
        if (failure == QLatin1String("key"))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("code 4001")));
        PusherClient client(options);
        QVERIFY(!QCoro::waitFor(client.connectToService()));
        // Holds for the unknown key too, although that client does reach the server: a refused
        // client is not counted as a connection.
        QCOMPARE(s.server.connectionCount(), 0);
        // Settings that can never connect are not tried again; a server that is away is.
        const auto expected = failure == QLatin1String("port") ? PusherClient::State::Reconnecting
                                                               : PusherClient::State::Disconnected;
        QTRY_COMPARE(client.state(), expected);
    }

    // The service is down when the board opens and comes up later: the client keeps trying
    // (waiting longer each time, up to its cap), then subscribes and delivers.
    void connectsWhenTheServiceComesUpLate() {
        Session s;
        QTcpServer vacant;
        QVERIFY(vacant.listen(QHostAddress::LocalHost, 0));
        // Remembered after the port is released, because the real server must later come up on the
        // very port the client keeps trying.
        const quint16 port = vacant.serverPort();
        vacant.close();
        auto options = s.options();
        options.port = port;
        s.client = std::make_unique<PusherClient>(options);
        QVERIFY(!QCoro::waitFor(s.client->connectToService()));
        // Subscribing and binding while there is no connection must be kept and take effect once
        // one is made; nothing repeats them later.
        s.client->subscribe(orderChannel);
        s.client->bind(orderChannel, newOrderEvent,
                       [&s](const nlohmann::json& data) { s.delivered.push_back(data); });
        // Longer than the 80 ms cap on the wait between attempts, so retries have failed by now
        // and the client must still be trying.
        QTest::qWait(300);
        QCOMPARE(s.client->state(), PusherClient::State::Reconnecting);

        QVERIFY(s.server.listen(port));
        QTRY_COMPARE(s.server.subscribers(orderChannel), 1);
        QCOMPARE(s.client->state(), PusherClient::State::Connected);
        s.trigger(7);
        QTRY_COMPARE(s.delivered.size(), size_t(1));
    }

    void aClientDestroyedMidAttemptReleasesItsWaiter() {
        Session s;
        QVERIFY(s.server.listen());
        auto client = std::make_unique<PusherClient>(s.options());
        auto attempt = client->connectToService();
        // The attempt is still pending here and outlives its client. The destructor has to finish
        // it with false; otherwise the wait below would never return.
        client.reset();
        QVERIFY(!QCoro::waitFor(std::move(attempt)));
    }

    void disconnectStopsReconnecting() {
        Session s;
        QVERIFY(s.start());
        s.client->disconnect();
        // The state changes within the call itself, whereas the server sees the socket close only
        // later, hence the retrying check after it.
        QCOMPARE(s.client->state(), PusherClient::State::Disconnected);
        QTRY_COMPARE(s.server.openConnections(), 0);
        // Outlasts the retry waits of 20 to 80 ms, so a reconnection still scheduled would show up
        // as a second connection.
        QTest::qWait(150);
        QCOMPARE(s.server.connectionCount(), 1);
    }
};

POS_TEST(PusherClientTest)
#include "pusher_client_test.moc"
