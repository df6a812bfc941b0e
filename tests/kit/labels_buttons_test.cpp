#include "app/core/widgets/buttons.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/sizer.h"
#include "support/core/test_registry.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QTest>

class LabelsButtonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizerDefaults_data() {
        QTest::addColumn<std::optional<int>>("width");
        QTest::addColumn<std::optional<int>>("height");
        QTest::addColumn<QSize>("size");
        QTest::newRow("none") << std::optional<int>() << std::optional<int>() << QSize(10, 10);
        QTest::newRow("width") << std::optional<int>(48) << std::optional<int>() << QSize(48, 10);
        QTest::newRow("height") << std::optional<int>() << std::optional<int>(3) << QSize(10, 3);
    }
    void sizerDefaults() {
        QFETCH(std::optional<int>, width);
        QFETCH(std::optional<int>, height);
        QFETCH(QSize, size);
        QCOMPARE(pos::sizer(width, height).size(), size);
    }

    // A bare appButton fills its row, is 56 high, green, with a bold white 18-point caption.
    void appButtonDefaults() {
        QWidget row;
        row.resize(400, 100);
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        int taps = 0;
        auto* button =
            new pos::appButton({.caption = QStringLiteral("تسجيل دخول"), .onTap = [&] { ++taps; }});
        layout->addWidget(button);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));

        QCOMPARE(button->height(), 56);
        QCOMPARE(button->width(), 400);
        QCOMPARE(button->font().pointSizeF(), 18.0);
        QCOMPARE(button->font().weight(), QFont::Bold);
        const QImage image = button->grab().toImage();
        QCOMPARE(image.pixelColor(6, image.height() / 2), pos::mainColor);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void labelUsesTheInterfaceFont() {
        pos::label text(QStringLiteral("الطلبات"), {.fontSize = 20, .fontWeight = QFont::Bold});
        QCOMPARE(QFontInfo(text.font()).family(), QStringLiteral("Almarai"));
        QCOMPARE(text.font().pointSizeF(), 20.0);
    }

    // An eliding style shortens a long line instead of growing its row.
    void ellipsisStyleShrinks() {
        const QString longText(200, QChar(u'ب'));
        pos::labelStyle elided(longText, pos::styles{}.normal);
        pos::labelStyle wrapped(longText, pos::styles{}.normalBold);
        QVERIFY(elided.minimumSizeHint().width() < 50);
        QVERIFY(!elided.wordWrap());
        QVERIFY(wrapped.wordWrap());
        QCOMPARE(elided.text(), longText);
    }
};

POS_TEST(LabelsButtonsTest)
#include "labels_buttons_test.moc"
