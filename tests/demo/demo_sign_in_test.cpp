#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/services/auth/auth_functions.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/test_registry.h"

#include <QTest>

using nlohmann::ordered_json;
using pos::test::await;

using pos::test::DemoWorld;

class DemoSignInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signsInTheDemoVendorOnly() {
        DemoWorld world;
        QVERIFY(world.backend.baseUrl().isValid());

        const auto refused = await(ApiRequest::postRequest(
            ordered_json{{"email", "demo@tendro.example"}, {"password", "wrong"}},
            endPoints().login));
        QCOMPARE(refused.statusCode, 401);
        QVERIFY(!refused.data.root().toJson().contains("token"));

        const auto accepted = await(ApiRequest::postRequest(
            ordered_json{{"email", "demo@tendro.example"}, {"password", "demo1234"}},
            endPoints().login));
        QCOMPARE(accepted.statusCode, 200);
        QVERIFY(accepted.data.root().toJson().at("token").is_string());
        QVERIFY(!accepted.data.root().toJson().at("token").get<std::string>().empty());
    }

    // The owner and one employee of each role are accepted; a known e-mail with another's
    // password is not.
    void signsInEveryDemoAccount() {
        DemoWorld world;
        QVERIFY(world.backend.baseUrl().isValid());
        for (const char* account :
             {"demo", "admin", "supervisor", "cashier", "callcenter", "dataentry"}) {
            const QString email = QString::fromLatin1(account) + QStringLiteral("@tendro.example");
            const auto token = await(AuthFunctions().getToken(email, QStringLiteral("demo1234")));
            QVERIFY2(token && !token->isEmpty(), account);
        }
        const auto refused = await(AuthFunctions().getToken(
            QStringLiteral("cashier@tendro.example"), QStringLiteral("demo12345")));
        QCOMPARE(refused, std::nullopt);
    }
};

POS_TEST(DemoSignInTest)
#include "demo_sign_in_test.moc"
