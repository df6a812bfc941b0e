#include "app/data/online/api_request.h"
#include "platform/core/images/static_map.h"
#include "support/core/await.h"
#include "support/core/board_orders.h"
#include "support/core/fake_backend.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <QUrlQuery>

using pos::MapMarker;
using pos::MapPosition;
using pos::StaticMapRequest;

namespace {

pos::InstallationSettings
mapSettings(const QString& base = QStringLiteral("https://maps.example.org/maps/api/staticmap")) {
    pos::InstallationSettings settings = pos::InstallationSettings::defaults();
    settings.mapsImageBase = base;
    settings.mapsKey = QStringLiteral("k3y-0123456789_abcdefghijklmnopqrstuvw");
    return settings;
}

QList<std::pair<QString, QString>> items(const QUrl& url) {
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

StaticMapRequest trackLike(QSizeF size, qreal ratio = 1) {
    return {.size = size,
            .pixelRatio = ratio,
            .center = MapPosition{30.05, 31.2},
            .zoom = 15,
            .markers = {{QStringLiteral("X"), QStringLiteral("red"), {30.05, 31.2}}}};
}

} // namespace

class StaticMapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The address carries the key, the size, the scale, the centre, the zoom and the markers,
    // each encoded once.
    void address() {
        const auto url = pos::staticMapAddress(trackLike({600.2, 400}), mapSettings());
        QVERIFY(url);
        QCOMPARE(url->toString(QUrl::RemoveQuery),
                 QStringLiteral("https://maps.example.org/maps/api/staticmap"));
        using Item = std::pair<QString, QString>;
        QCOMPARE(items(*url), (QList<Item>{{"key", "k3y-0123456789_abcdefghijklmnopqrstuvw"},
                                           {"size", "601x400"},
                                           {"scale", "1"},
                                           {"center", "30.05,31.2"},
                                           {"zoom", "15"},
                                           {"markers", "label:X|color:red|30.05,31.2"}}));
        // The marker's separators are encoded, so nothing in it reads as another parameter.
        QVERIFY(url->query(QUrl::FullyEncoded).contains("label%3AX%7Ccolor%3Ared%7C30.05%2C31.2"));
    }

    void sizeAndScale_data() {
        QTest::addColumn<QSizeF>("pane");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("scale");
        QTest::newRow("fits") << QSizeF(320, 240) << 1.0 << "320x240"
                              << "1";
        QTest::newRow("wide, capped with its aspect") << QSizeF(1280, 800) << 1.0 << "640x400"
                                                      << "1";
        QTest::newRow("tall, capped") << QSizeF(300, 900) << 1.0 << "213x640"
                                      << "1";
        QTest::newRow("fractional ratio") << QSizeF(100, 100) << 1.25 << "100x100"
                                          << "2";
        QTest::newRow("dense screen") << QSizeF(100, 100) << 3.0 << "100x100"
                                      << "2";
        QTest::newRow("below one") << QSizeF(100.1, 99.9) << 0.5 << "101x100"
                                   << "1";
    }

    // Logical pixels rounded up, each side at most 640 with the aspect kept, scale 1 or 2.
    void sizeAndScale() {
        QFETCH(QSizeF, pane);
        QFETCH(qreal, ratio);
        QFETCH(QString, size);
        QFETCH(QString, scale);
        const auto url = pos::staticMapAddress(trackLike(pane, ratio), mapSettings());
        QVERIFY(url);
        const QUrlQuery query(*url);
        QCOMPARE(query.queryItemValue(QStringLiteral("size")), size);
        QCOMPARE(query.queryItemValue(QStringLiteral("scale")), scale);
    }

    // Without a centre there is none in the address; one marker parameter per marker; an empty
    // pane or an address past 8,192 characters asks for nothing.
    void markersAndRefusals() {
        StaticMapRequest many{.size = {400, 300}, .zoom = 14};
        for (int i = 0; i < 3; ++i)
            many.markers.push_back(
                {QStringLiteral("س"), QStringLiteral("0xf44336"), {1.5, double(-i)}});
        const auto url = pos::staticMapAddress(many, mapSettings());
        QVERIFY(url);
        const QUrlQuery query(*url);
        QVERIFY(!query.hasQueryItem(QStringLiteral("center")));
        QCOMPARE(query.queryItemValue(QStringLiteral("zoom")), QStringLiteral("14"));
        QCOMPARE(query.allQueryItemValues(QStringLiteral("markers"), QUrl::FullyDecoded),
                 (QStringList{"label:س|color:0xf44336|1.5,0.0", "label:س|color:0xf44336|1.5,-1.0",
                              "label:س|color:0xf44336|1.5,-2.0"}));

        QVERIFY(!pos::staticMapAddress(trackLike({0, 300}), mapSettings()));
        QVERIFY(!pos::staticMapAddress(trackLike({300, 0}), mapSettings()));
        StaticMapRequest crowded{.size = {400, 300}};
        while (crowded.markers.size() < 200)
            crowded.markers.push_back(
                {QStringLiteral("X"), QStringLiteral("red"), {29.9611, 31.2601}});
        QVERIFY(!pos::staticMapAddress(crowded, mapSettings()));
        crowded.markers.resize(100);
        QVERIFY(pos::staticMapAddress(crowded, mapSettings()));
    }

    // The picture comes without the API's headers and is never kept: each load asks again. A
    // failure gives no picture.
    void loads() {
        pos::test::FakeBackend backend;
        backend.useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("secret"));
        backend.reply("GET", "maps/api/staticmap", {200, pos::test::pngBytes({8, 6}), "image/png"});
        pos::test::ScopedInstallationSettings restore;
        pos::setInstallationSettings(
            mapSettings(backend.baseUrl().resolved(QUrl("maps/api/staticmap")).toString()));

        pos::StaticMapLoader loader;
        const QImage picture = pos::test::await(loader.load(trackLike({8, 6}, 2)));
        QCOMPARE(picture.size(), QSize(8, 6));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(backend.requests().size(), size_t(1));
        QVERIFY(!backend.last().hasHeader("Authorization"));
        QCOMPARE(QUrlQuery(QString::fromUtf8(backend.last().rawQuery))
                     .queryItemValue(QStringLiteral("center"), QUrl::FullyDecoded),
                 QStringLiteral("30.05,31.2"));
        QVERIFY(!pos::test::await(loader.load(trackLike({8, 6}))).isNull());
        QCOMPARE(backend.requests().size(), size_t(2));

        backend.reply("GET", "maps/api/staticmap", {403, "forbidden", "text/plain"});
        QVERIFY(pos::test::await(loader.load(trackLike({8, 6}))).isNull());
        QVERIFY(pos::test::await(loader.load(trackLike({0, 6}))).isNull());
        QCOMPARE(backend.requests().size(), size_t(3));
        ApiRequest::dropSignedInClient();
    }
};

POS_TEST(StaticMapTest)
#include "static_map_test.moc"
