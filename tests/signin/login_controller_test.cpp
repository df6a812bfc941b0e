#include "app/data/online/api_request.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/route_stack.h"
#include "sign_in_fixture.h"
#include "support/core/await.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"

#include <QRegularExpression>
#include <QTest>

using namespace signin_test;
using pos::test::await;
using pos::test::ScriptedReply;

class LoginRequestTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The token comes from a multipart POST on the plain client, "email" before "password";
    // the board then opens above the sign-in screen.
    void signsIn() {
        SignInWorld world;
        world.acceptToken("tok-42");
        auto& login = world.controller();
        login.email = QStringLiteral("owner@shop.example");
        login.password = QStringLiteral("p@ss word");
        await(login.login());

        QCOMPARE(world.backend.requests().size(), size_t(1));
        const auto& request = world.backend.last();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kLoginPath);
        QVERIFY(request.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(request.parts.size(), size_t(2));
        QCOMPARE(request.parts[0].name, QStringLiteral("email"));
        QCOMPARE(request.parts[0].value, QStringLiteral("owner@shop.example"));
        QCOMPARE(request.parts[1].name, QStringLiteral("password"));
        QCOMPARE(request.parts[1].value, QStringLiteral("p@ss word"));

        QCOMPARE(login.token, std::optional<QString>(QStringLiteral("tok-42")));
        QVERIFY(ApiRequest::hasSignedInClient());
        QCOMPARE(world.routes(), (QStringList{"/login", "/home"}));
        QVERIFY(world.dialogs->alerts.isEmpty());
        QVERIFY(!login.signingIn());
    }

    // Untouched fields go out as empty texts; only the form decides whether to send.
    void formDecidesWhetherToSend() {
        SignInWorld world;
        world.acceptToken();
        auto& login = world.controller();
        bool formPasses = false;
        login.formKey.attach([&formPasses] { return formPasses; });
        await(login.login());
        QVERIFY(world.backend.requests().empty());

        formPasses = true;
        await(login.login());
        QCOMPARE(world.backend.requests().size(), size_t(1));
        QCOMPARE(world.backend.last().parts[0].value, QString());
        QCOMPARE(world.backend.last().parts[1].value, QString());
    }

    void failures_data() {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("message");
        const QString unreadable = QStringLiteral("تعذر فهم رد الخادم");
        const QString unreachable = QStringLiteral("تعذر الاتصال بالخادم، تحقق من الشبكة");
        QTest::newRow("refused")
            << ScriptedReply{401,
                             R"({"errors":[{"code":"auth-001","message":"Invalid credential."}]})"}
            << kRefused;
        QTest::newRow("no token") << ScriptedReply{200, "{}"} << kRefused;
        QTest::newRow("null token") << ScriptedReply{200, R"({"token":null})"} << kRefused;
        QTest::newRow("token not text") << ScriptedReply{200, R"({"token":42})"} << unreadable;
        QTest::newRow("not an object") << ScriptedReply{200, "[]"} << unreadable;
        QTest::newRow("not JSON") << ScriptedReply{500, "Server Error", "text/html"} << unreadable;
        QTest::newRow("broken JSON") << ScriptedReply{200, "{\"tok"} << unreadable;
        ScriptedReply dropped;
        dropped.dropConnection = true;
        QTest::newRow("connection dropped") << dropped << unreachable;
        ScriptedReply silent{200, R"({"token":"t"})"};
        silent.delayMs = 3000;
        QTest::newRow("timed out") << silent << QStringLiteral("انتهت مهلة الاتصال بالخادم");
    }

    // Every failure ends on the sign-in screen with one alert titled "Error": the refusal
    // message, or for a failed request a short Arabic sentence naming its cause.
    void failures() {
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, message);
        SignInWorld world;
        pos::test::ScopedInstallationSettings restore;
        auto settings = pos::installationSettings();
        settings.requestTimeoutSeconds = 1;
        pos::setInstallationSettings(settings);
        world.backend.reply("POST", kLoginPath, reply);
        auto& login = world.controller();
        login.email = QStringLiteral("a@b.c");
        login.password = QStringLiteral("x");
        await(login.login());

        QCOMPARE(world.alertMessages(), QStringList{message});
        QCOMPARE(world.dialogs->alerts.front().kind, pos::AlertKind::error);
        QCOMPARE(world.dialogs->alerts.front().title, QStringLiteral("Error"));
        QCOMPARE(login.token, std::nullopt);
        QVERIFY(!ApiRequest::hasSignedInClient());
        QCOMPARE(world.routes(), QStringList{"/login"});
        QCOMPARE(login.email, std::optional<QString>(QStringLiteral("a@b.c")));
        QVERIFY(!login.signingIn());
    }

    // With nobody at the back-end's address the cashier reads why, in Arabic, once; the
    // address and the network's own words stay in the log.
    void offline() {
        SignInWorld world;
        pos::test::useUnreachableApi();
        auto& login = world.controller();
        login.email = QStringLiteral("a@b.c");
        login.password = QStringLiteral("x");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("connection refused: POST http"));
        await(login.login());
        QCOMPARE(world.alertMessages(),
                 QStringList{QStringLiteral("تعذر الاتصال بالخادم، تحقق من الشبكة")});
        QCOMPARE(world.routes(), QStringList{"/login"});
    }

    // A second press while the first request runs sends nothing more.
    void oneRequestAtATime() {
        SignInWorld world;
        ScriptedReply slow{200, R"({"token":"t"})"};
        slow.delayMs = 50;
        world.backend.reply("POST", kLoginPath, slow);
        auto& login = world.controller();
        auto first = login.login();
        QVERIFY(login.signingIn());
        await(login.login());
        await(std::move(first));
        QCOMPARE(world.backend.requests().size(), size_t(1));
        QCOMPARE(world.routes(), (QStringList{"/login", "/home"}));
    }

    // Leaving the screen while its request runs, then letting the reply arrive, touches
    // nothing of the dead screen and opens nothing.
    void leaveWhileInFlight() {
        SignInWorld world;
        ScriptedReply slow{200, R"({"token":"late"})"};
        slow.delayMs = 50;
        world.backend.reply("POST", kLoginPath, slow);
        auto running = world.controller().login();
        pos::RouteStack::instance().restart();
        pos::test::flushDeletes();
        await(std::move(running));
        QCOMPARE(world.backend.requests().size(), size_t(1));
        QCOMPARE(world.routes(), QStringList{QString()});
        QVERIFY(world.dialogs->alerts.isEmpty());
    }
};

POS_TEST(LoginRequestTest)
#include "login_controller_test.moc"
