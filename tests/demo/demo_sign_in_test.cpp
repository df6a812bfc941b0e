#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/demo_backend_process.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>

using nlohmann::ordered_json;
using pos::test::await;

class DemoSignInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signsInTheDemoVendorOnly() {
        pos::test::DemoBackendProcess backend(QStringLiteral(POS_DEMO_BACKEND));
        QVERIFY(backend.baseUrl().isValid());
        pos::test::ScopedKeyValueStore store;
        pos::test::ScopedInstallationSettings restore;
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = backend.baseUrl();
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();

        const auto refused = await(ApiRequest::postRequest(
            ordered_json{{"email", "demo@tendro.example"}, {"password", "wrong"}},
            endPoints().login));
        QCOMPARE(refused.statusCode, 401);
        QVERIFY(!refused.data.contains("token"));

        const auto accepted = await(ApiRequest::postRequest(
            ordered_json{{"email", "demo@tendro.example"}, {"password", "demo1234"}},
            endPoints().login));
        QCOMPARE(accepted.statusCode, 200);
        QVERIFY(accepted.data.at("token").is_string());
        QVERIFY(!accepted.data.at("token").get<std::string>().empty());
        ApiRequest::resetClients();
    }
};

POS_TEST(DemoSignInTest)
#include "demo_sign_in_test.moc"
