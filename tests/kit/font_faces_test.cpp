#include "app/core/constants/styles.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/my_app.h"
#include "support/core/test_registry.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMap>
#include <QPainterPath>
#include <QTest>

Q_DECLARE_METATYPE(QFont)

namespace {

// The faces the resources carry, by family.
const QMap<QString, QList<int>> kBundled{{QStringLiteral("Cairo"), {400, 600, 700}},
                                         {QStringLiteral("Almarai"), {300, 400, 700, 800}}};

// Letters whose dots and tails reach furthest above and below the line.
const QString kInk = QStringLiteral("إلى من طاولة الي ئيبتثجحخ ؤ آ ﻻ ج");

} // namespace

// Every text style shows in a bundled face, never one made up by emboldening another, and every
// bundled face's line is tall enough for its letters, so that no widget sized by it clips a dot.
class FontFacesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void stylesUseBundledFaces_data() {
        QTest::addColumn<QFont>("font");
        const pos::styles s;
        const std::vector<std::pair<const char*, pos::TextStyle>> named{
            {"largeTitle", s.largeTitle},
            {"title", s.title},
            {"subtitleGreen", s.subtitleGreen},
            {"subtitle", s.subtitle},
            {"subtitleWhite", s.subtitleWhite},
            {"normal", s.normal},
            {"normalBold", s.normalBold},
            {"smallRed", s.smallRed},
            {"smallGreen", s.smallGreen},
            {"smallWhite", s.smallWhite},
            {"normalCustom", s.normalCustom(Qt::black)},
            {"normalCustom light", s.normalCustom(Qt::black, QFont::Light)},
            {"normalCustom extra bold", s.normalCustom(Qt::black, QFont::ExtraBold)},
            {"smallCustomized", s.smallCustomized(Qt::black)}};
        for (const auto& [name, style] : named) {
            QTest::newRow(name) << style.font();
            QTest::newRow((QByteArray(name) + " in the label font").constData())
                << style.font(QFont(pos::labelFontFamily()));
        }
        for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold}) {
            const pos::label label(QStringLiteral("من طاولة"), {.fontWeight = weight});
            QTest::newRow(qPrintable(QStringLiteral("label at %1").arg(int(weight))))
                << label.font();
        }
    }
    void stylesUseBundledFaces() {
        QFETCH(QFont, font);
        const QFontInfo shown(font);
        QVERIFY2(kBundled.contains(shown.family()), qPrintable(shown.family()));
        const int face = QFontDatabase::weight(shown.family(), shown.styleName());
        QVERIFY2(kBundled[shown.family()].contains(face), qPrintable(shown.styleName()));
        QCOMPARE(face, int(font.weight()));
    }

    void linesHoldTheirLetters_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        for (auto family = kBundled.begin(); family != kBundled.end(); ++family)
            for (const int weight : family.value())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family.key()).arg(weight)))
                    << family.key() << weight;
    }
    void linesHoldTheirLetters() {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFont font(family);
        font.setPixelSize(100);
        font.setWeight(QFont::Weight(weight));
        QCOMPARE(QFontInfo(font).family(), family);
        const QFontMetricsF line(font);
        QPainterPath ink;
        ink.addText(0, 0, font, kInk);
        const QRectF bounds = ink.boundingRect();
        QVERIFY2(-bounds.top() <= line.ascent() + 0.5,
                 qPrintable(QStringLiteral("%1 above %2").arg(-bounds.top()).arg(line.ascent())));
        QVERIFY2(
            bounds.bottom() <= line.descent() + 0.5,
            qPrintable(QStringLiteral("%1 below %2").arg(bounds.bottom()).arg(line.descent())));
    }
};

POS_TEST(FontFacesTest)
#include "font_faces_test.moc"
