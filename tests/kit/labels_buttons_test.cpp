/*
 * Builds the kit's small widgets and checks them from outside, through their sizes, fonts, drawn
 * pixels and answers to simulated clicks and keys. Tests that depend on layout, painting or focus
 * put their widgets in a row, show it and wait for its exposure before measuring. The test class
 * has no fields; the recording of painted texts lives outside it, so the test using it switches it
 * on and off.
 */
#include "app/core/constants/styles.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/drop_down_box.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/sizer.h"
#include "app/core/widgets/switch_button.h"
#include "app/core/widgets/tight_text.h"
#include "platform/ui/painted_texts.h"
#include "support/core/test_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

namespace {

// Pixels of the focus mark's dark green in `widget`'s picture.
int markPixels(QWidget* widget) {
    // The picture is in device pixels, so on a scaled display the same mark gives a higher count.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by at most 23, which tolerates slight blending: red 4 to 50,
            // green 71 to 117, blue 9 to 55. The comparison adds 0 or 1.
            count += std::abs(c.red() - 0x1B) < 24 && std::abs(c.green() - 0x5E) < 24 &&
                     std::abs(c.blue() - 0x20) < 24;
        }
    return count;
}

} // namespace

class LabelsButtonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls sizerDefaults once for each row added here. A side passed as an empty optional
    // is expected to be 10, so a width of 48 alone gives 48 by 10.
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

    // Texts that shrink alike draw in one size whatever their rooms round to: a figure given a
    // few pixels less than it needs takes its neighbour down with it rather than stand smaller
    // beside it.
    void tightTextsShrinkAlike() {
        pos::painted_texts::setRecording(true);
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        const QFont face = pos::styles().normal.font();
        auto* roomy = new pos::TightText(QStringLiteral("95.00"), face);
        auto* tight = new pos::TightText(QStringLiteral("95.00"), face);
        // Text and face are the same, so only the widths set the two apart: this one has 10 pixels
        // to spare, the other lacks 3.
        roomy->setFixedWidth(roomy->sizeHint().width() + 10);
        tight->setFixedWidth(tight->sizeHint().width() - 3);
        layout->addWidget(roomy);
        layout->addWidget(tight);
        pos::TightText::shrinkAlike({roomy, tight});
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Showing the row may already have recorded texts; once they are dropped, drawnPoints
        // reads what the grab paints.
        pos::painted_texts::clear();
        row.grab();
        const auto drawnPoints = [](const QWidget* text) {
            const auto drawn = pos::painted_texts::of(text);
            // Nothing recorded gives 0, which the check for a size above 0 reports as a failure.
            return drawn.empty() ? 0.0 : drawn.front().font.pointSizeF();
        };
        const qreal tightPoints = drawnPoints(tight);
        const qreal roomyPoints = drawnPoints(roomy);
        // Switched off ahead of the checks below, because a failed one returns from the test at
        // once.
        pos::painted_texts::setRecording(false);
        QVERIFY(tightPoints > 0 && tightPoints < face.pointSizeF());
        QCOMPARE(roomyPoints, tightPoints);
    }

    void labelUsesTheInterfaceFont() {
        pos::label text(QStringLiteral("الطلبات"), {.fontSize = 20, .fontWeight = QFont::Bold});
        // QFontInfo gives the family actually resolved, so a fallback to another font fails here;
        // the font's own family() would only repeat the request.
        QCOMPARE(QFontInfo(text.font()).family(), QStringLiteral("Almarai"));
        QCOMPARE(text.font().pointSizeF(), 20.0);
    }

    // An eliding style shortens a long line instead of growing its row.
    void ellipsisStyleShrinks() {
        const QString longText(200, QChar(u'ب'));
        pos::labelStyle elided(longText, pos::styles{}.normal);
        pos::labelStyle wrapped(longText, pos::styles{}.normalBold);
        // 200 letters need far more than 50 pixels, so the label must not claim its text's width
        // as a minimum. The full string stays readable through text().
        QVERIFY(elided.minimumSizeHint().width() < 50);
        QVERIFY(!elided.wordWrap());
        QVERIFY(wrapped.wordWrap());
        QCOMPARE(elided.text(), longText);
    }
    // Tab and Backtab show where the keyboard is on each of the kit's controls; a click's focus
    // leaves no mark, and the mark goes with the focus.
    void theKeyboardsFocusIsMarked() {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* start = new QLineEdit;
        layout->addWidget(start);
        auto* combo = new pos::DropDownBox;
        combo->addItems({QStringLiteral("نقدي"), QStringLiteral("فيزا")});
        // The list order is also the layout order and so the Tab order, which lets the loop below
        // expect the next entry after each Tab.
        const QList<QWidget*> controls{
            new pos::appButton({.caption = QStringLiteral("حفظ"), .height = 40, .width = 100}),
            new pos::appButton({.caption = QStringLiteral("الغاء"),
                                .color = pos::redColor,
                                .height = 40,
                                .width = 100}),
            new pos::iconButton({.icon = QStringLiteral("add")}),
            new pos::textButton({.text = QStringLiteral("تعديل")}),
            new pos::SwitchButton,
            combo};
        for (QWidget* control : controls)
            layout->addWidget(control);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QApplication::setActiveWindow(&row);
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());

        for (QWidget* control : controls) {
            // Taken before the control has the focus: its own colours must count as 0, so that the
            // pixels found after Tab are the mark's.
            QVERIFY2(markPixels(control) == 0, qPrintable(control->metaObject()->className()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(control->hasFocus());
            QVERIFY2(markPixels(control) > 20, qPrintable(control->metaObject()->className()));
        }
        QTest::keyClick(controls.last(), Qt::Key_Backtab);
        QTRY_VERIFY(controls[controls.size() - 2]->hasFocus());
        QCOMPARE(markPixels(controls.last()), 0);
        QVERIFY(markPixels(controls[controls.size() - 2]) > 20);

        // The focus is on the last but one control and the loop starts at the first, so each call
        // really moves it; setting it where it already is would deliver no new reason.
        for (QWidget* control : controls) {
            control->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(control->hasFocus());
            QVERIFY2(markPixels(control) == 0, qPrintable(control->metaObject()->className()));
        }
    }
};

POS_TEST(LabelsButtonsTest)
#include "labels_buttons_test.moc"
