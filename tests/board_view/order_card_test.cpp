/*
 * Builds order cards from JSON orders under a fake clock and checks what they show, how their
 * pictures load and what a tap does. An order comes from a shared template, optionally changed by
 * a JSON patch, and goes to the card together with the clock and an image loader that caches in a
 * temporary directory. The card holds on to nothing that dies earlier here: clock, directory and
 * loader are declared before it and so are destroyed after it. The tap test goes through the
 * process-wide route stack, which it fills and empties itself.
 */
#include "app/core/widgets/network_image.h"
#include "app/core/widgets/order_card.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/await.h"
#include "support/core/board_orders.h"
#include "support/core/fake_backend.h"
#include "support/core/fake_clock.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using pos::test::boardOrder;

namespace {

// Gathers the text of labels at any depth below the card, since findChildren searches recursively.
// Labels without text are skipped, so the list holds only what can be read.
QStringList texts(const QWidget& card) {
    QStringList shown;
    for (const QLabel* label : card.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown << label->text();
    return shown;
}

// Finds the label by its object name and gives null when the card has none, which is how a missing
// badge is told from one showing 0.
const QLabel* badge(const QWidget& card) {
    return card.findChild<QLabel*>(QStringLiteral("minutesBadge"));
}

} // namespace

class OrderCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheOrder() {
        // Set before the card is built, because the total line below is expected to end with this
        // suffix.
        pos::test::ScopedCurrencySuffix currency(QStringLiteral("ر.س"));
        pos::test::FakeClock clock;
        QTemporaryDir cache;
        pos::ImageLoader images(cache.path());
        // 42 minutes and 50 seconds: the badge drops the fraction.
        pos::orderCard card(boardOrder("2024-03-07T11:17:10"), clock, images);
        const QStringList shown = texts(card);
        // Each text must equal a whole label, not just part of one; the failure message names the
        // text that was not found.
        for (const char* text : {"#5012", "أحمد", "01001234567", "برجر", "x 2", "لحم مشوي", "بطاطس",
                                 "x 1", "الإجمالي: 150.0 ر.س", "confirmed"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), text);
        QCOMPARE(badge(card)->text(), QStringLiteral("42"));
    }

    void badgeRule_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("minutes"); // empty: no badge
        QTest::newRow("delivered") << QByteArray(R"({"order_status":"delivered"})") << QString();
        QTest::newRow("canceled") << QByteArray(R"({"order_status":"canceled"})") << QString();
        // A missing or unreadable time still gives a badge, at 0; only the two finished statuses
        // above take it away.
        QTest::newRow("no time") << QByteArray(R"({"created_at":null})") << QStringLiteral("0");
        QTest::newRow("unreadable") << QByteArray(R"({"created_at":"x"})") << QStringLiteral("0");
        // From 11:30:00 to the fake clock's 12:00:00 is 30 minutes, and a status the app does not
        // know still counts.
        QTest::newRow("unknown status")
            << QByteArray(R"({"order_status":"on_the_way"})") << QStringLiteral("30");
    }
    void badgeRule() {
        QFETCH(QByteArray, patch);
        QFETCH(QString, minutes);
        pos::test::FakeClock clock;
        QTemporaryDir cache;
        pos::ImageLoader images(cache.path());
        pos::orderCard card(boardOrder("2024-03-07T11:30:00", patch.constData()), clock, images);
        // A null badge is turned into an empty string, to match the empty column of the rows that
        // expect none.
        QCOMPARE(badge(card) ? badge(card)->text() : QString(), minutes);
        // The chip shows the raw status, whatever the status table calls it.
        const auto status = pos::test::boardOrderJson("", patch.constData())["order_status"];
        QVERIFY(texts(card).contains(QString::fromStdString(status.get<std::string>())));
    }

    void picturesLoadOrKeepThePlaceholder() {
        pos::test::FakeBackend backend;
        backend.reply("GET", "storage/burger.png", {200, pos::test::pngBytes({8, 8}), "image/png"});
        const std::string address =
            backend.baseUrl().resolved(QUrl("/storage/burger.png")).toString().toStdString();
        auto json = pos::test::boardOrderJson();
        json["details"][0]["food"]["image"] = address;
        // Not a web address: this picture must stay on the placeholder.
        json["details"][1]["food"]["image"] = "file:///etc/hostname";

        pos::test::FakeClock clock;
        QTemporaryDir cache;
        pos::ImageLoader images(cache.path());
        pos::orderCard card(OrderModel::fromJson(pos::test::readable(json)), clock, images);
        const auto pictures = card.findChildren<pos::NetworkImage*>();
        // Stops the test here if a picture is missing, before the list is indexed.
        QCOMPARE(pictures.size(), 2);
        QTRY_VERIFY(pictures[0]->showsPicture());
        // The 8 by 8 picture does not shrink the widget, which stays 48 by 48.
        QCOMPARE(pictures[0]->size(), QSize(48, 48));
        QVERIFY(!pictures[1]->showsPicture());
        QVERIFY(!pictures[1]->pixmap().isNull()); // the dining placeholder
        // One request for two pictures: the file address never reached the back-end.
        QCOMPARE(backend.requests().size(), size_t(1));
    }

    void cardLeavesBeforeItsPictureArrives() {
        pos::test::FakeBackend backend;
        backend.reply("GET", "storage/slow.png",
                      {200, pos::test::pngBytes({8, 8}), "image/png", 150});
        const QString address = backend.baseUrl().resolved(QUrl("/storage/slow.png")).toString();
        auto json = pos::test::boardOrderJson();
        json["details"][0]["food"]["image"] = address.toStdString();
        pos::test::FakeClock clock;
        QTemporaryDir cache;
        pos::ImageLoader images(cache.path());
        {
            // The card is destroyed at the end of this block, after its request has arrived but
            // before the reply, held back 150 ms, is sent.
            pos::orderCard card(OrderModel::fromJson(pos::test::readable(json)), clock, images);
            QVERIFY(backend.waitForRequests(1));
        }
        // The late picture finds no card; a second load, answered after it, proves it came.
        QVERIFY(!pos::test::await(images.load(address)).isNull());
    }

    void tapOpensTheOrder() {
        auto& stack = pos::RouteStack::instance();
        stack.setPages(AppPages::routes());
        QVERIFY(stack.push(QStringLiteral("/home")));
        {
            // This block ends the card's life before the stack is cleared.
            pos::test::FakeClock clock;
            QTemporaryDir cache;
            pos::ImageLoader images(cache.path());
            pos::orderCard card(boardOrder(), clock, images);
            card.show();
            QTest::mouseClick(&card, Qt::LeftButton);
            QCOMPARE(stack.names(), QStringList({"/home", "/order-details"}));
            QCOMPARE(pos::Registry::find<OrderDetailsController>()->orderId(), 812);
        }
        // The stack is a singleton, so pages left on it would still be there for a later test.
        stack.clear();
    }
};

POS_TEST(OrderCardTest)

#include "order_card_test.moc"
