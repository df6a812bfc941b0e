#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/mobile_app_bar.h"
#include "app/data/online/api_request.h"
#include "bar_fixture.h"
#include "platform/core/key_value_store.h"
#include "support/core/board_paths.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/memory_credential_store.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>

using pos::test::FakeBackend;

using namespace board_paths;

namespace {

const QString kLogin = QStringLiteral("v1/auth/vendor/login");

// The refresh's own requests in arrival order, each as "path token"; the board's profile read
// when "/home" was entered is left out.
QStringList refreshRequests(const FakeBackend& backend) {
    QStringList seen;
    for (const auto& request : backend.requests()) {
        if (request.path != kLogin && request.path != kOrders && request.path != kMasterData)
            continue;
        const QByteArray token = request.header("Authorization");
        seen << request.path + QLatin1Char(' ') +
                    QString::fromLatin1(token.isEmpty() ? "-" : token);
    }
    return seen;
}

} // namespace

class BarRefreshTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { pos::test::flushDeletes(); }

    void refresh_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("remembered"); // "accepted", "refused" or "none"
        QTest::addColumn<QString>("token");      // the one the reloads carry
        QTest::newRow("wide, remembered") << true << "accepted"
                                          << "Bearer fresh";
        QTest::newRow("narrow, remembered") << false << "accepted"
                                            << "Bearer fresh";
        QTest::newRow("wide, nothing remembered") << true << "none"
                                                  << "Bearer old";
        QTest::newRow("narrow, nothing remembered") << false << "none"
                                                    << "Bearer old";
        // A silent sign-in that fails still reloads with the client signed in before.
        QTest::newRow("wide, remembered but refused") << true << "refused"
                                                      << "Bearer old";
    }

    // The silent sign-in comes first and is waited for; then the orders and the three table and
    // waiter reads go out on the client it left signed in.
    void refresh() {
        QFETCH(bool, wide);
        QFETCH(QString, remembered);
        QFETCH(QString, token);
        FakeBackend backend;
        backend.useAsApi();
        pos::test::ScopedKeyValueStore keyValues;
        pos::test::ScopedCredentialStore credentials;
        if (remembered != QLatin1String("none")) {
            pos::keyValueStore().setValue(pos::KeyValueStore::email,
                                          QStringLiteral("a@shop.example"));
            credentials.store().entries.insert(QStringLiteral("password"),
                                               QStringLiteral("secret"));
        }
        if (remembered == QLatin1String("accepted"))
            backend.reply("POST", kLogin, 200, R"({"token":"fresh"})");
        else
            backend.reply("POST", kLogin, 401, R"({"errors":[{"message":"no"}]})");
        backend.reply("GET", kOrders, 200, "[]");
        backend.reply("GET", kMasterData, 200, "[]");
        ApiRequest::createSignedInClient(QStringLiteral("old"));

        BarFixture fixture;
        std::unique_ptr<pos::MobileAppBar> narrow;
        QWidget* bar = &fixture.bar();
        if (!wide) {
            narrow = std::make_unique<pos::MobileAppBar>();
            bar = narrow.get();
        }
        QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("refresh")), Qt::LeftButton);
        const size_t signIn = remembered == QLatin1String("none") ? 0 : 1;
        QTRY_COMPARE_WITH_TIMEOUT(refreshRequests(backend).size(), qsizetype(signIn + 4), 5000);
        QTest::qWait(50); // nothing more follows

        QStringList seen = refreshRequests(backend);
        if (signIn) {
            QCOMPARE(seen.value(0), kLogin + QStringLiteral(" -"));
            seen.removeFirst();
        }
        // The orders and the first table read start together, so only the reads' own order holds.
        QCOMPARE(seen.size(), 4);
        QVERIFY(seen.removeOne(kOrders + QLatin1Char(' ') + token));
        QCOMPARE(seen, QStringList(3, kMasterData + QLatin1Char(' ') + token));
        QList<QByteArray> tableReads;
        for (const auto& request : backend.requests())
            if (request.path == kMasterData)
                tableReads << request.rawQuery;
        QCOMPARE(tableReads,
                 (QList<QByteArray>{"key=dining_table&available=0", "key=dining_table&available=1",
                                    "key=waiter&available"}));
        ApiRequest::resetClients();
    }
};

POS_TEST(BarRefreshTest)
#include "refresh_test.moc"
