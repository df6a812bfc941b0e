/*
 * Table-driven Qt tests check how an order's lines are shown in a table model and how a delivery
 * track turns into a map position and a link. The line tests patch the fixture order as JSON,
 * parse it with Order::fromJson and compare the model's cells as text. The track tests parse a
 * small JSON object into an optional position, then build a maps link from given numbers and local
 * settings. Each row of a _data function runs its test function once, with its own local model or
 * track.
 */
#include "app/modules/order_details/order_lines_model.h"
#include "app/modules/order_details/order_track.h"
#include "support/core/order_details_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QTest>
#include <QUrlQuery>

namespace {

// Goes by the model's own column count, so comparing the result with a list of six texts also
// checks that there are six columns.
QStringList rowTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// A cell that returns no font converts to a default-constructed QFont, so it reads as bold only if
// the application's font is.
bool bold(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data(Qt::FontRole).value<QFont>().bold();
}

} // namespace

class OrderLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineTexts_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("boldNote");
        QTest::newRow("the fixture's line")
            << QByteArray("{}")
            << QStringList{"12", "Burger (Large)", "spicy", "Cheese x 2", "2", "25.0"} << true;
        // A merge patch replaces arrays whole, so these add-ons and options stand in for the
        // fixture's. The option without a label adds no brackets, and the add-on without a
        // quantity counts as 1.
        QTest::newRow("add-ons run together, options with labels only")
            << QByteArray(R"({"add_ons": [{"name": "Cheese", "qty": 2}, {"name": "Olives"}],
                              "variation": [{"label": "Large"}, {"optionPrice": "1"},
                                            {"label": "Hot"}],
                              "quantity": 1.5, "price": 30})")
            << QStringList{"12",  "Burger (Large) (Hot)", "spicy", "Cheese x 2Olives x 1", "1.5",
                           "30.0"}
            << true;
        // In a merge patch null removes the key, so the patched line lacks these fields
        // altogether. Quantity and price then read as 1, and the "-- " that stands for the notes
        // is not bold.
        QTest::newRow("missing values")
            << QByteArray(R"({"food_id": null, "food_details": null, "variation": null,
                              "add_ons": null, "notes": null, "quantity": null,
                              "price": null})")
            << QStringList{"", "", "-- ", "", "1", "1.0"} << false;
    }

    // The six cells of a line as the screen shows them.
    void lineTexts() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, texts);
        QFETCH(bool, boldNote);
        nlohmann::json order = pos::test::orderDetailsJson();
        order["details"][0].merge_patch(nlohmann::json::parse(line.toStdString()));
        const Order read = Order::fromJson(pos::test::readable(order));
        OrderLinesModel model;
        // The tester listens to the model's signals, so it has to exist before setLines to see how
        // the rows change. In this mode a broken model contract fails the running test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLines(*read.details);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(rowTexts(model, 0), texts);
        QCOMPARE(bold(model, 0, OrderLinesModel::notesColumn), boldNote);
        // Add-ons stay bold even in the row that has none; only the weight of the notes depends on
        // the data.
        QVERIFY(bold(model, 0, OrderLinesModel::addOnsColumn));
        QVERIFY(!bold(model, 0, OrderLinesModel::foodColumn));
    }

    void headings() {
        OrderLinesModel model;
        QStringList titles;
        for (int column = 0; column < model.columnCount(); ++column)
            titles << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles,
                 (QStringList{"كود الوجبة", "الوجبة", "ملاحظات", "الاضافات", "العدد", "الاجمالي"}));
        model.setLines({});
        QCOMPARE(model.rowCount(), 0);
    }
};

class OrderTrackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void position_data() {
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("both") << QByteArray(R"({"latitude": "30.05", "longitude": "31.2"})") << true
                              << 30.05 << 31.2;
        // A missing latitude counts as 0 and still gives a position, while a latitude that is
        // present but empty gives none.
        QTest::newRow("no latitude")
            << QByteArray(R"({"longitude": "31.2"})") << true << 0.0 << 31.2;
        QTest::newRow("negative, with blanks")
            << QByteArray(R"({"latitude": " -33.9 ", "longitude": "18.4"})") << true << -33.9
            << 18.4;
        // The text has to convert as a whole: it is refused, not cut down to its leading 30.05.
        QTest::newRow("a parameter smuggled in")
            << QByteArray(R"({"latitude": "30.05&x=1", "longitude": "31.2"})") << false << 0.0
            << 0.0;
        QTest::newRow("not a number")
            << QByteArray(R"({"latitude": "30", "longitude": "east"})") << false << 0.0 << 0.0;
        QTest::newRow("empty") << QByteArray(R"({"latitude": "", "longitude": "31.2"})") << false
                               << 0.0 << 0.0;
        // 1e999 is beyond the largest double, about 1.8e308, and must not end up as an infinite
        // coordinate.
        QTest::newRow("infinite") << QByteArray(R"({"latitude": "1e999", "longitude": "31.2"})")
                                  << false << 0.0 << 0.0;
    }

    // The track's texts become numbers before they go anywhere; anything else gives no position.
    void position() {
        QFETCH(QByteArray, track);
        QFETCH(bool, read);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const auto position =
            trackPosition(Track::fromJson(pos::test::parsed(track.toStdString())));
        QCOMPARE(position.has_value(), read);
        if (read)
            QCOMPARE(*position, (pos::MapPosition{latitude, longitude}));
    }

    // The link is the maps site followed by the position, which cannot add parameters.
    void link() {
        pos::InstallationSettings settings = pos::InstallationSettings::defaults();
        // The setting ends in an open "query=", so the position completes the address as that
        // parameter's value.
        settings.mapsSite = QStringLiteral("https://maps.example.org/search/?api=1&query=");
        const QUrl link = mapsSiteLink({30.05, 31.2}, settings);
        // The comparison is made on decoded text, so it holds whether or not the comma is
        // percent-encoded.
        QCOMPARE(QUrl::fromPercentEncoding(link.toEncoded()),
                 QStringLiteral("https://maps.example.org/search/?api=1&query=30.05,31.2"));
        QCOMPARE(QUrlQuery(link).queryItems().size(), 2);
        // Zero is written as 0.0, with a decimal, and a negative sign is kept.
        QCOMPARE(QUrl::fromPercentEncoding(mapsSiteLink({0, -0.5}, settings).toEncoded()),
                 QStringLiteral("https://maps.example.org/search/?api=1&query=0.0,-0.5"));
    }
};

POS_TEST(OrderLinesTest)
POS_TEST(OrderTrackTest)
#include "order_lines_and_track_test.moc"
