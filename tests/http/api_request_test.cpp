#include "app/core/functions/lang.h"
#include "app/data/online/api_request.h"
#include "platform/core/key_value_store.h"
#include "support/core/await.h"
#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTcpServer>
#include <QTest>

using nlohmann::ordered_json;
using pos::TransportError;
using pos::test::await;
using pos::test::FakeBackend;
using pos::test::ScriptedReply;
using pos::test::transportFailure;
using Kind = TransportError::Kind;

class ApiRequestTest : public QObject {
    Q_OBJECT
    std::optional<pos::test::ScopedKeyValueStore> store_;
    std::optional<pos::test::ScopedInstallationSettings> settings_;

private Q_SLOTS:
    void init() {
        store_.emplace();
        settings_.emplace();
        pos::keyValueStore().setValue(pos::KeyValueStore::lang, QStringLiteral("ar"));
        ApiRequest::resetClients();
    }
    void cleanup() {
        ApiRequest::resetClients();
        settings_.reset();
        store_.reset();
    }

    void everyStatusIsAReply_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("isJson");
        QTest::newRow("500 with JSON")
            << QByteArray("application/json") << QByteArray(R"({"qty":30.0})") << 500 << true;
        QTest::newRow("404 HTML") << QByteArray("text/html") << QByteArray("<html>gone</html>")
                                  << 404 << false;
        QTest::newRow("JSON without its type")
            << QByteArray("text/html") << QByteArray("[1,2]") << 200 << true;
        QTest::newRow("empty body")
            << QByteArray("application/json") << QByteArray() << 204 << false;
    }
    void everyStatusIsAReply() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, isJson);
        FakeBackend backend;
        backend.useAsApi();
        backend.reply("GET", "v1/x", ScriptedReply{status, body, contentType});
        const pos::ApiReply reply = await(ApiRequest::getRequest("v1/x"));
        QCOMPARE(reply.statusCode, status);
        QCOMPARE(reply.isJson, isJson);
        if (isJson)
            QCOMPARE(QByteArray::fromStdString(reply.data.root().text()), body);
        else
            QCOMPARE(reply.text(), QString::fromUtf8(body));
    }

    void brokenJsonIsAFailure() {
        FakeBackend backend;
        backend.useAsApi();
        backend.reply("GET", "v1/x", 200, R"({"status":tr)");
        QVERIFY_THROWS_EXCEPTION(pos::ReplyError, await(ApiRequest::getRequest("v1/x")));
    }

    void requestsGoOutExactly() {
        FakeBackend backend;
        backend.useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("t0k"));
        await(ApiRequest::getRequest(
            "v1/vendor/all-orders",
            ordered_json{{"status", nullptr}, {"type", "pos"}, {"statuses[]", {"pending", "مؤكد"}}},
            true));
        await(ApiRequest::getRequest("v1/a?x=1", ordered_json{{"q", "a+b"}}));
        await(ApiRequest::postRequest(
            ordered_json{{"note", nullptr}, {"cart", {{{"food_id", 3}, {"price", 2.0}}}}},
            "v1/vendor/pos/place-order", true));
        await(ApiRequest::putRequest(ordered_json{{"order_id", 9}, {"amount", 30.0}},
                                     "v1/vendor/update-order-status"));
        await(ApiRequest::deleteRequest("v1/vendor/product/delete", ordered_json{{"id", 4}}));
        await(ApiRequest::deleteRequest("v1/vendor/zones/delete/4"));

        const auto& r = backend.requests();
        QCOMPARE(r.size(), size_t(6));
        QCOMPARE(r[0].method, QByteArray("GET"));
        QCOMPARE(r[0].path, QStringLiteral("v1/vendor/all-orders"));
        QCOMPARE(r[0].rawQuery,
                 QByteArray("status&type=pos&statuses%5B%5D=pending&statuses%5B%5D=%D9%85%D8%A4%D9%"
                            "83%D8%AF"));
        QCOMPARE(r[1].target, QByteArray("/api/v1/a?x=1&q=a%2Bb"));

        QCOMPARE(r[2].method, QByteArray("POST"));
        QVERIFY(r[2].header("Content-Type").startsWith("multipart/form-data; boundary="));
        const std::vector<pos::http::FormPart> parts{
            {"note", ""}, {"cart[0][food_id]", "3"}, {"cart[0][price]", "2.0"}};
        QCOMPARE(r[2].parts, parts);

        QCOMPARE(r[3].method, QByteArray("PUT"));
        QCOMPARE(r[3].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r[3].body, QByteArray(R"({"order_id":9,"amount":30.0})"));
        QCOMPARE(r[4].method, QByteArray("DELETE"));
        QCOMPARE(r[4].body, QByteArray(R"({"id":4})"));
        QCOMPARE(r[5].method, QByteArray("DELETE"));
        QCOMPARE(r[5].body, QByteArray());
    }

    void headersOfTheTwoClients() {
        FakeBackend backend;
        backend.useAsApi();
        await(ApiRequest::postRequest(ordered_json{{"email", "a@b.example"}},
                                      "v1/auth/vendor/login"));
        // The plain client keeps the language of its first use.
        pos::keyValueStore().setValue(pos::KeyValueStore::lang, QStringLiteral("en"));
        await(ApiRequest::getRequest("v1/categories/barcode-product"));
        ApiRequest::createSignedInClient(QStringLiteral("abc"));
        await(ApiRequest::getRequest("v1/vendor/profile", nullptr, true));

        const auto& r = backend.requests();
        QCOMPARE(r[0].header("Accept-Language"), QByteArray("ar"));
        QVERIFY(!r[0].hasHeader("Authorization"));
        QCOMPARE(r[1].header("Accept-Language"), QByteArray("ar"));
        QVERIFY(!r[1].hasHeader("Authorization"));
        QCOMPARE(r[2].header("Authorization"), QByteArray("Bearer abc"));
        QCOMPARE(r[2].header("Accept-Language"), QByteArray("en"));

        // A new sign-in replaces the client; signing out forgets it.
        ApiRequest::createSignedInClient(QStringLiteral("def"));
        await(ApiRequest::putRequest(ordered_json::object(), "v1/p"));
        QCOMPARE(backend.last().header("Authorization"), QByteArray("Bearer def"));
        ApiRequest::dropSignedInClient();
        QCOMPARE(transportFailure(ApiRequest::putRequest(ordered_json::object(), "v1/p")),
                 Kind::NotSignedIn);
    }

    void signedInBeforeSignInSendsNothing() {
        FakeBackend backend;
        backend.useAsApi();
        QCOMPARE(transportFailure(ApiRequest::getRequest("v1/vendor/profile", nullptr, true)),
                 Kind::NotSignedIn);
        QCOMPARE(transportFailure(ApiRequest::postRequest(ordered_json::object(), "v1/a", true)),
                 Kind::NotSignedIn);
        QCOMPARE(transportFailure(ApiRequest::putRequest(ordered_json::object(), "v1/a")),
                 Kind::NotSignedIn);
        QCOMPARE(transportFailure(ApiRequest::deleteRequest("v1/a")), Kind::NotSignedIn);
        // A plain request afterwards is the first the back-end sees.
        await(ApiRequest::getRequest("v1/marker"));
        QCOMPARE(backend.requests().size(), size_t(1));
        QCOMPARE(backend.last().path, QStringLiteral("v1/marker"));
    }

    void tokenGoesOnlyToTheBackEnd() {
        FakeBackend backend;
        FakeBackend foreign;
        backend.useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("secret"));
        await(ApiRequest::getRequest(foreign.baseUrl().toString() + "page", nullptr, true));
        await(ApiRequest::getRequest(backend.baseUrl().toString() + "v1/whole", nullptr, true));
        QCOMPARE(foreign.requests().size(), size_t(1));
        QVERIFY(!foreign.last().hasHeader("Authorization"));
        QCOMPARE(foreign.last().header("Accept-Language"), QByteArray("ar"));
        QCOMPARE(backend.last().path, QStringLiteral("v1/whole"));
        QCOMPARE(backend.last().header("Authorization"), QByteArray("Bearer secret"));
    }

    void transportFailuresThrow() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port));
        pos::setInstallationSettings(settings);
        QCOMPARE(transportFailure(ApiRequest::getRequest("v1/x")), Kind::ConnectionRefused);

        FakeBackend backend;
        backend.useAsApi();
        backend.dropConnection("GET", "v1/x");
        QCOMPARE(transportFailure(ApiRequest::getRequest("v1/x")), Kind::ConnectionClosed);
    }

    void postIsNeverSentTwice() {
        FakeBackend backend;
        backend.useAsApi();
        backend.dropConnection("POST", "v1/vendor/pos/place-order");
        QCOMPARE(transportFailure(ApiRequest::postRequest(ordered_json{{"total", 10.0}},
                                                          "v1/vendor/pos/place-order")),
                 Kind::ConnectionClosed);
        await(ApiRequest::getRequest("v1/marker"));
        QCOMPARE(backend.requests().size(), size_t(2));
        QCOMPARE(backend.requests()[0].method, QByteArray("POST"));
        QCOMPARE(backend.requests()[0].parts.size(), size_t(1));
    }

    void silentServerTimesOut() {
        FakeBackend backend;
        backend.useAsApi();
        auto settings = pos::installationSettings();
        settings.requestTimeoutSeconds = 1;
        pos::setInstallationSettings(settings);
        ScriptedReply late;
        late.delayMs = 2000;
        backend.reply("GET", "v1/slow", late);
        QCOMPARE(transportFailure(ApiRequest::getRequest("v1/slow")), Kind::Timeout);
        // The late answer finds its client gone and is dropped quietly.
        QVERIFY(backend.waitUntilAnswered());
        QCOMPARE(backend.requests().size(), size_t(1));
    }
};

class LangTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosesAndStores_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lang");
        QTest::newRow("english locale") << QString() << "en_US"
                                        << "en";
        QTest::newRow("arabic locale") << QString() << "ar_EG"
                                       << "ar";
        QTest::newRow("other locale") << QString() << "fr_FR"
                                      << "ar";
        QTest::newRow("stored wins") << "ar"
                                     << "en_US"
                                     << "ar";
    }
    void choosesAndStores() {
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QFETCH(QString, lang);
        pos::test::ScopedKeyValueStore store;
        if (!stored.isEmpty())
            pos::keyValueStore().setValue(pos::KeyValueStore::lang, stored);
        QCOMPARE(getLang(locale), lang);
        QCOMPARE(pos::keyValueStore().value(pos::KeyValueStore::lang), lang);
        // Once stored, the locale no longer matters.
        QCOMPARE(getLang(QStringLiteral("xx")), lang);
    }
};

POS_TEST(ApiRequestTest)
POS_TEST(LangTest)
#include "api_request_test.moc"
