#include "support/core/fake_pusher_server.h"
#include "support/core/test_paths.h"
#include "support/core/test_registry.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>
#include <nlohmann/json.hpp>
#include <vector>

using pos::test::FakePusherServer;

// The reference JavaScript client, run under Node, against our fake server: whatever the fake
// and our own client agree on must also be what the reference client speaks.
class PusherJsConformanceTest : public QObject {
    Q_OBJECT

    std::vector<nlohmann::json> reports_;

    int count(const char* step, const nlohmann::json& extra = nlohmann::json::object()) const {
        int n = 0;
        for (const auto& report : reports_) {
            bool matches = report.value("step", "") == step;
            for (const auto& [key, value] : extra.items())
                matches = matches && report.contains(key) && report[key] == value;
            n += matches ? 1 : 0;
        }
        return n;
    }

private Q_SLOTS:
    void cleanup() {
        if (QTest::currentTestFailed()) {
            for (const auto& report : reports_)
                qInfo("reference client: %s", report.dump().c_str());
        }
    }

    void referenceClientAgreesWithTheFake() {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        const QDir dir(pos::test::sourcePath(QStringLiteral("tests/support/pusher-js")));
        if (node.isEmpty() || !dir.exists(QStringLiteral("node_modules/pusher-js")))
            QFAIL("Node or the pusher-js package is missing: run scripts/setup");

        FakePusherServer server;
        QVERIFY(server.listen());
        const QString channel = QStringLiteral("my-channel");
        const QString event = QStringLiteral("my\u2011event");

        QProcess client;
        client.setWorkingDirectory(dir.path());
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&client, &QProcess::readyReadStandardOutput, this, [&] {
            while (client.canReadLine()) {
                const nlohmann::json report =
                    nlohmann::json::parse(client.readLine().toStdString(), nullptr, false);
                if (report.is_object())
                    reports_.push_back(report);
            }
        });
        client.start(node, {dir.filePath(QStringLiteral("conformance.js")),
                            QString::number(server.port()), channel, event});

        // The handshake of protocol 7 and the subscription reply.
        QTRY_COMPARE_WITH_TIMEOUT(count("connected", {{"socket_id", "1001.4242"}}), 1, 15000);
        QCOMPARE(QUrlQuery(server.requestUrls().front()).queryItemValue(QStringLiteral("protocol")),
                 QStringLiteral("7"));
        QTRY_COMPARE(count("subscribed"), 1);

        // Event data sent as a JSON text is decoded; the ASCII-hyphen name is another event.
        server.trigger(channel, QStringLiteral("my-event"), QStringLiteral(R"({"orderId":1})"));
        server.trigger(channel, event, QStringLiteral(R"({"client_name":"مطعم","orderId":7})"));
        QTRY_COMPARE(count("event"), 1);
        QCOMPARE(count("event", {{"data", {{"client_name", "مطعم"}, {"orderId", 7}}}}), 1);

        // Pings both ways: the client answers ours, and we answer the one it sends when quiet.
        server.pingClients();
        QTRY_VERIFY(server.count(QStringLiteral("pusher:pong")) >= 1);
        QTRY_VERIFY(server.count(QStringLiteral("pusher:ping")) >= 2);
        QCOMPARE(server.connectionCount(), 1);
        // The reference client's messages have the shapes our own client sends.
        for (const QString& text : server.received()) {
            const nlohmann::json message = nlohmann::json::parse(text.toStdString());
            const std::string name = message.value("event", "");
            if (name == "pusher:ping" || name == "pusher:pong")
                QVERIFY2(message ==
                             nlohmann::json({{"event", name}, {"data", nlohmann::json::object()}}),
                         qPrintable(text));
            else if (name == "pusher:subscribe")
                QVERIFY2(message["data"]["channel"] == "my-channel", qPrintable(text));
        }

        // A lost connection: it reconnects and subscribes again.
        server.dropConnections();
        QTRY_COMPARE_WITH_TIMEOUT(count("connected"), 2, 15000);
        QTRY_COMPARE(server.subscribers(channel), 1);
        server.trigger(channel, event, QStringLiteral(R"({"orderId":8})"));
        QTRY_COMPARE(count("event"), 2);

        // An error close of the final range is read as an error with its code.
        server.closeConnections(4001, QStringLiteral("App key not in this cluster"));
        QTRY_VERIFY(count("error", {{"code", 4001}}) >= 1);
        // It gives up instead of reconnecting.
        QTRY_COMPARE(client.state(), QProcess::NotRunning);
        QCOMPARE(client.exitCode(), 0);
        QCOMPARE(count("state", {{"state", "disconnected"}}), 1);
        QCOMPARE(server.connectionCount(), 2);
        QCOMPARE(count("timeout"), 0);
    }
};

POS_TEST(PusherJsConformanceTest)
#include "pusher_js_conformance_test.moc"
