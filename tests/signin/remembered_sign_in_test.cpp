#include "app/data/online/api_request.h"
#include "app/services/auth/auto_sign_in.h"
#include "app/services/auth/sign_out.h"
#include "platform/core/key_value_store.h"
#include "sign_in_fixture.h"
#include "support/core/await.h"
#include "support/core/memory_credential_store.h"
#include "support/core/test_registry.h"

#include <QFile>
#include <QTest>

using namespace signin_test;
using pos::test::await;
using pos::test::ScriptedReply;

namespace {

std::optional<QString> rememberedEmail() {
    return pos::keyValueStore().value(pos::KeyValueStore::email);
}

void signIn(SignInWorld& world, bool rememberMe, const QString& email, const QString& password) {
    auto& login = world.controller();
    login.email = email;
    login.password = password;
    login.rememberMe.set(rememberMe);
    await(login.login());
}

} // namespace

class RememberedSignInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void remembering_data() {
        QTest::addColumn<bool>("rememberMe");
        QTest::addColumn<bool>("keychainAvailable");
        QTest::addColumn<bool>("olderPair");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<int>("removals");
        QTest::newRow("ticked") << true << true << false << true << 0;
        QTest::newRow("ticked over an older pair") << true << true << true << true << 0;
        // Nothing was ever stored: the keychain is not asked to delete anything.
        QTest::newRow("unticked") << false << true << false << false << 0;
        QTest::newRow("unticked forgets an older pair") << false << true << true << false << 1;
        QTest::newRow("ticked without a keychain") << true << false << false << false << 0;
    }

    // What a sign-in leaves behind, and what the next start makes of it.
    void remembering() {
        QFETCH(bool, rememberMe);
        QFETCH(bool, keychainAvailable);
        QFETCH(bool, olderPair);
        QFETCH(bool, remembered);
        QFETCH(int, removals);
        SignInWorld world;
        world.acceptToken();
        if (olderPair)
            world.remember(QStringLiteral("old@shop.example"), QStringLiteral("old-secret"));
        world.credentials.store().available = keychainAvailable;
        const QString password = QStringLiteral("s3cret-pass");
        signIn(world, rememberMe, QStringLiteral("new@shop.example"), password);
        QCOMPARE(world.routes(), (QStringList{"/login", "/home"}));

        if (remembered) {
            QCOMPARE(rememberedEmail(), std::optional<QString>(QStringLiteral("new@shop.example")));
            QCOMPARE(world.credentials.store().entries.value(QStringLiteral("password")), password);
        } else {
            QCOMPARE(rememberedEmail(), std::nullopt);
            if (keychainAvailable)
                QVERIFY(world.credentials.store().entries.isEmpty());
        }
        QCOMPARE(world.credentials.store().removals, removals);
        QFile file(world.keyValues.path());
        if (file.open(QIODevice::ReadOnly))
            QVERIFY(!file.readAll().contains(password.toUtf8()));

        // The next start.
        ApiRequest::resetClients();
        world.backend.clearRequests();
        QCOMPARE(await(autoSignIn()), remembered);
        QCOMPARE(ApiRequest::hasSignedInClient(), remembered);
        QCOMPARE(world.backend.requests().size(), size_t(remembered ? 1 : 0));
        if (remembered)
            QCOMPARE(world.backend.last().parts[1].value, password);
    }

    void autoSignInOutcomes_data() {
        QTest::addColumn<bool>("emailKept");
        QTest::addColumn<bool>("passwordKept");
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("alerts");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true << true << ScriptedReply{200, R"({"token":"t"})"} << 1
                                  << 0 << true;
        QTest::newRow("refused: no alert")
            << true << true << ScriptedReply{401, R"({"errors":[]})"} << 1 << 0 << false;
        ScriptedReply dropped;
        dropped.dropConnection = true;
        QTest::newRow("no connection: its description")
            << true << true << dropped << 1 << 1 << false;
        QTest::newRow("no password") << true << false << ScriptedReply{} << 0 << 0 << false;
        QTest::newRow("no e-mail") << false << true << ScriptedReply{} << 0 << 0 << false;
    }

    void autoSignInOutcomes() {
        QFETCH(bool, emailKept);
        QFETCH(bool, passwordKept);
        QFETCH(ScriptedReply, reply);
        QFETCH(int, requests);
        QFETCH(int, alerts);
        QFETCH(bool, accepted);
        SignInWorld world;
        world.backend.reply("POST", kLoginPath, reply);
        if (emailKept)
            pos::keyValueStore().setValue(pos::KeyValueStore::email, QStringLiteral("e@x.y"));
        if (passwordKept)
            world.credentials.store().entries.insert(QStringLiteral("password"),
                                                     QStringLiteral("pw"));
        QCOMPARE(await(autoSignIn()), accepted);
        QCOMPARE(ApiRequest::hasSignedInClient(), accepted);
        QCOMPARE(int(world.backend.requests().size()), requests);
        QCOMPARE(world.dialogs->alerts.size(), alerts);
        if (alerts)
            QCOMPARE(world.dialogs->alerts[0].title, QStringLiteral("Error"));
    }
};

class SignOutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nothing happens until "نعم"; then the pair and the token are gone and the application
    // starts over.
    void confirmsThenForgetsEverything() {
        SignInWorld world;
        world.acceptToken();
        signIn(world, true, QStringLiteral("me@shop.example"), QStringLiteral("pw"));
        QVERIFY(ApiRequest::hasSignedInClient());

        signOut();
        QCOMPARE(world.dialogs->confirmations.size(), 1);
        const auto& asked = world.dialogs->confirmations[0];
        QCOMPARE(asked.title, QStringLiteral("تسجيل الخروج"));
        QCOMPARE(asked.message, QStringLiteral("هل أنت متأكد من رغبتك في تسجيل الخروج؟"));
        // Until it is answered (and when it is answered "لا") everything stays.
        QCOMPARE(world.routes(), (QStringList{"/login", "/home"}));
        QVERIFY(rememberedEmail().has_value());
        QVERIFY(ApiRequest::hasSignedInClient());

        asked.onYes();
        QCOMPARE(world.dialogs->closedDialogs, 1);
        QCOMPARE(rememberedEmail(), std::nullopt);
        QVERIFY(world.credentials.store().entries.isEmpty());
        QVERIFY(!ApiRequest::hasSignedInClient());
        QCOMPARE(world.routes(), QStringList{QString()}); // the start page alone
        QVERIFY_THROWS_EXCEPTION(pos::TransportError, await(ApiRequest::getRequest(
                                                          QStringLiteral("v1/x"), nullptr, true)));
    }
};

POS_TEST(RememberedSignInTest)
POS_TEST(SignOutTest)
#include "remembered_sign_in_test.moc"
