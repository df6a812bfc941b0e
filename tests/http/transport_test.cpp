#include "app/data/online/api_request.h"
#include "platform/core/http/exchange.h"
#include "platform/core/installation_settings.h"
#include "platform/core/json/value.h"
#include "support/core/await.h"
#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTest>

using pos::test::transportFailure;
using Kind = pos::TransportError::Kind;

class TransportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void abortIsToldApartFromATimeOut() {
        pos::test::FakeBackend backend;
        pos::test::ScriptedReply late;
        late.delayMs = 60000;
        backend.reply("GET", "v1/slow", late);
        QNetworkAccessManager network;
        auto task = pos::http::exchange(
            &network, QNetworkRequest(backend.baseUrl().resolved(QUrl("v1/slow"))), "GET",
            std::nullopt, 30);
        QVERIFY(backend.waitForRequests(1));
        for (QNetworkReply* reply : network.findChildren<QNetworkReply*>())
            reply->abort();
        QCOMPARE(transportFailure(std::move(task)), Kind::Aborted);
    }

    // A body read as it arrives comes whole however it comes: with its length declared or not,
    // a byte at a time, or long enough to arrive in many pieces.
    void bodiesArriveWhole_data() {
        QTest::addColumn<pos::test::ScriptedReply>("reply");
        QTest::addColumn<int>("elements");
        QByteArray longList = "[0";
        const int longCount = 300000;
        for (int i = 1; i < longCount; ++i)
            longList += "," + QByteArray::number(i);
        longList += "]";
        pos::test::ScriptedReply trickled{200, "[0,1,2]"};
        trickled.trickleMs = 1;
        pos::test::ScriptedReply undeclared{200, longList};
        undeclared.contentLength = "";
        QTest::newRow("short") << pos::test::ScriptedReply{200, "[0,1,2]"} << 3;
        QTest::newRow("a byte at a time") << trickled << 3;
        QTest::newRow("long, declared") << pos::test::ScriptedReply{200, longList} << longCount;
        QTest::newRow("long, undeclared") << undeclared << longCount;
    }
    void bodiesArriveWhole() {
        QFETCH(pos::test::ScriptedReply, reply);
        QFETCH(int, elements);
        pos::test::FakeBackend backend;
        backend.reply("GET", "v1/list", reply);
        QNetworkAccessManager network;
        const pos::ApiReply got = pos::test::await(pos::http::exchange(
            &network, QNetworkRequest(backend.baseUrl().resolved(QUrl("v1/list"))), "GET",
            std::nullopt, 30));
        QCOMPARE(got.bodyBytes, qsizetype(reply.body.size()));
        QCOMPARE(int(got.data.root().size()), elements);
        qint64 expected = 0;
        for (const reading::Value element : got.data.root())
            QCOMPARE(element.integer(), expected++);
    }

    void selfSignedCertificateIsRefused() {
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                       cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);

        QFile keyFile(key), certFile(cert);
        QVERIFY(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));

        pos::test::ScopedKeyValueStore store;
        pos::test::ScopedInstallationSettings restore;
        auto settings = pos::installationSettings();
        settings.apiBaseUrl =
            QUrl(QStringLiteral("https://127.0.0.1:%1/api/").arg(server.serverPort()));
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();
        QCOMPARE(transportFailure(ApiRequest::getRequest("v1/categories/barcode-product")),
                 Kind::Tls);
        ApiRequest::resetClients();
    }
};

POS_TEST(TransportTest)
#include "transport_test.moc"
