#include "app/modules/printing/widgets/receipt_printing.h"
#include "platform/core/key_value_store.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_backend.h"
#include "support/core/memory_credential_store.h"
#include "support/core/recording_url_opener.h"
#include "support/core/requests_in_flight.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;

// The narrow board's print page, opened directly: the narrow board has no row that opens it yet.
class ReceiptPrintingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The invoice page of the order in the browser, the page gone again, then the remembered
    // sign-in sent anew.
    void opensTheInvoicePage() {
        ScopedKeyValueStore keyValues;
        ScopedCredentialStore credentials;
        FakeBackend backend;
        backend.useAsApi();
        backend.reply("POST", QStringLiteral("v1/auth/vendor/login"), 200, R"({"token": "t-2"})");
        pos::keyValueStore().setValue(pos::KeyValueStore::email, QStringLiteral("a@shop.example"));
        credentials.store().entries.insert(QStringLiteral("password"), QStringLiteral("secret"));
        RecordingUrlOpener browser;
        // Nobody is signed in yet: the board asks nothing of the back-end.
        board::open();
        QVERIFY(waitForRequestsToEnd());
        pos::RouteHost host(pos::RouteStack::instance());

        showReceiptPrinting(77);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://admin.tendro.example/"
                                                                 "invoice?order_id=77"))});
        QCOMPARE(pos::RouteStack::instance().names(), QStringList{"/home"});
        QVERIFY(backend.waitForRequests(1));
        QCOMPARE(backend.requests().size(), size_t(1));
        QCOMPARE(backend.last().path, QStringLiteral("v1/auth/vendor/login"));
        QVERIFY(backend.last().body.contains("a@shop.example"));
        QVERIFY(waitForRequestsToEnd());
        board::signOut();
    }
};

POS_TEST(ReceiptPrintingTest)
#include "receipt_printing_test.moc"
