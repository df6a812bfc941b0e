/*
 * Drives the kit's choice widgets as a user would and checks both what they show and what they
 * report to their host. Callbacks append to local lists or counters, so a test can tell a repeated
 * or unwanted report from a correct one. The rendering test works on pixels: it grabs the box with
 * and without its text and compares the difference with the same text drawn freely. The wheel test
 * depends on real keyboard focus and so needs an active window.
 */
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/search_component.h"
#include "app/core/widgets/searchable_drop_down.h"
#include "app/core/widgets/switch_button.h"
#include "app/my_app.h"
#include "platform/ui/overlay_host.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Reads the rows' texts in list order, so comparisons also check the order of matches.
QStringList listed(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The rows of `image` between `left` and `right` that hold a dark pixel: the text's ink.
std::pair<int, int> inkRows(const QImage& image, int left, int right) {
    // The bounds start inverted, so the first dark pixel sets both. Without ink they stay so: a
    // 200-row image gives {200, -1}.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// How many rows of ink `text` has in `font`, drawn with room all around.
int freeInkHeight(const QString& text, const QFont& font) {
    // The baseline sits at row 100 of 200, leaving space for marks above and below the letters so
    // that nothing is clipped.
    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 100), text);
    painter.end();
    const auto [top, bottom] = inkRows(image, 0, image.width());
    // Both bounds are inclusive, hence the 1: ink from row 80 to row 104 is 25 rows high.
    return bottom - top + 1;
}

// Whether `target` took the wheel; one it leaves goes on to the panel under it.
bool wheelTaken(QWidget* target, int steps) {
    const QPointF at = QRectF(target->rect()).center();
    // One wheel notch is 120 units, and the negative sign turns it downwards, towards later items.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    // Wheel events start out accepted, so false means that a handler ignored this one.
    return wheel.isAccepted();
}

} // namespace

class ChoiceComponentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Follows one sheet through a failed search, a successful one, a choice, and a second opening
    // that is cleared. The drop-down has to remember the last matches between openings, although
    // the search input starts empty again.
    void searchableDropDownKeepsItsMatches() {
        const std::vector<pos::SearchableItem<int>> zones{{1, QStringLiteral("مدينة نصر")},
                                                          {2, QStringLiteral("الجيزة")},
                                                          {3, QStringLiteral("المعادي")}};
        std::vector<int> chosen;
        QWidget screen;
        screen.resize(400, 600);
        // The sheet is shown as an overlay, so the host is set up on the screen before the
        // drop-down is opened.
        new pos::OverlayHost(&screen, pos::test::overlayClock());
        auto* dropDown = new pos::SearchableDropDown<int>(
            {.onChanged = [&](const int& v) { chosen.push_back(v); },
             .onSearch =
                 [&](const QString& text) {
                     // Matching is by substring anywhere in the name. An empty result is returned
                     // as it is; falling back to the full list is the drop-down's own doing.
                     std::vector<pos::SearchableItem<int>> matches;
                     for (const auto& zone : zones)
                         if (zone.child.contains(text))
                             matches.push_back(zone);
                     return matches;
                 },
             .items = zones},
            &screen);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QTest::mouseClick(dropDown, Qt::LeftButton);
        auto* sheet = dropDown->sheet();
        QVERIFY(sheet);
        QCOMPARE(pos::test::topOverlay()->kind(), pos::Overlay::Kind::bottomSheet);
        QCOMPARE(listed(sheet->list()).size(), 3);

        auto* search = sheet->findChild<pos::formTextField*>()->input();
        pos::test::typeText(search, QStringLiteral("لا شيء"));
        QCOMPARE(listed(sheet->list()).size(), 3); // no match shows everything
        // The old text has to go first, or the new letters would be added to the search that
        // matched nothing.
        search->clear();
        pos::test::typeText(search, QStringLiteral("الم"));
        QCOMPARE(listed(sheet->list()), QStringList{QStringLiteral("المعادي")});

        // visualItemRect() is in viewport coordinates. Row 0 is now the only match, so the click
        // must report its value 3, not the first zone's 1.
        QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {},
                          sheet->list()->visualItemRect(sheet->list()->item(0)).center());
        QCOMPARE(chosen, std::vector<int>{3});
        // The sheet may still be closing when the click returns, so its disappearance is polled
        // for.
        QTRY_VERIFY(!dropDown->sheet());

        // Reopened, the sheet lists the last search's matches while its input is empty.
        dropDown->open();
        // Fetched again because the earlier pointer belonged to the sheet that has closed.
        sheet = dropDown->sheet();
        QCOMPARE(sheet->findChild<pos::formTextField*>()->text(), QString());
        QCOMPARE(listed(sheet->list()), QStringList{QStringLiteral("المعادي")});
        // The clear button closes the sheet without choosing: the list of choices still holds the
        // single entry from before.
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("clearButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!dropDown->sheet());
        QCOMPARE(chosen.size(), size_t(1));
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }

    // Covers the three ways the shown text changes: a pick in the box, a value set by the host,
    // and a return to no value.
    void dropDownButtonShowsTheHostsValue() {
        std::vector<QString> changes;
        QWidget row;
        row.resize(300, 80);
        auto* layout = new QHBoxLayout(&row);
        // With no margins the widget gets the row's full width, which is what the 300 below relies
        // on.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* dropDown = new pos::DropDownButtonWidget<QString>(
            {.items = {{std::nullopt, QStringLiteral("الكل")},
                       {QStringLiteral("cash"), QStringLiteral("نقدي")},
                       {QStringLiteral("visa"), QStringLiteral("فيزا")}},
             .onChanged = [&](const QString& v) { changes.push_back(v); },
             .caption = QStringLiteral("طريقة الدفع")});
        layout->addWidget(dropDown);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));

        QCOMPARE(dropDown->width(), 300);
        // No value was given, so the caption stands in, even though the first item also carries no
        // value.
        QCOMPARE(dropDown->shownText(), QStringLiteral("طريقة الدفع"));
        QCOMPARE(dropDown->comboBox()->parentWidget()->height(), 28);

        // The signal is emitted directly, so no popup has to open. Index 2 is the "visa" item
        // because the placeholder takes index 0.
        Q_EMIT dropDown->comboBox()->activated(2);
        QCOMPARE(changes, std::vector<QString>{QStringLiteral("visa")});
        QCOMPARE(dropDown->shownText(), QStringLiteral("فيزا"));

        Q_EMIT dropDown->comboBox()->activated(0); // a placeholder reports nothing
        QCOMPARE(changes.size(), size_t(1));
        QCOMPARE(dropDown->shownText(), QStringLiteral("فيزا"));

        dropDown->setValue(QStringLiteral("cash"));
        QCOMPARE(dropDown->shownText(), QStringLiteral("نقدي"));
        // Clearing the value brings back the caption, not the text of the placeholder item.
        dropDown->setValue(std::nullopt);
        QCOMPARE(dropDown->shownText(), QStringLiteral("طريقة الدفع"));
    }

    // The closed box keeps its 28 pixels and shows its text's whole ink: the dots under a final
    // "ي" and the top of "ط" included.
    void dropDownShowsItsTextWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("take-away") << QStringLiteral("تيك اواي");
        QTest::newRow("retail") << QStringLiteral("قطاعي");
        QTest::newRow("main branch") << QStringLiteral("الفرع الرئيسي");
    }
    // Isolates the text by comparing two grabs of the same box, so its frame and arrow, being the
    // same in both, drop out. Clipping is then looked for in two ways: ink touching an edge of the
    // box, and ink shorter than the text has when drawn freely.
    void dropDownShowsItsTextWhole() {
        QFETCH(QString, text);
        // Applied before the widgets are made, so the box is measured under the app's theme.
        MyApp::applyTheme();
        QWidget row;
        row.resize(240, 80);
        auto* layout = new QHBoxLayout(&row);
        auto* dropDown =
            new pos::DropDownButtonWidget<int>({.value = 1,
                                                .items = {{1, text}, {2, QString()}},
                                                .caption = QStringLiteral("نوع الطلب الرئيسي")});
        layout->addWidget(dropDown);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        pos::DropDownBox* box = dropDown->comboBox();
        QCOMPARE(box->parentWidget()->height(), 28);

        // The text's ink: what differs from the same box showing nothing.
        const QImage shown = box->grab().toImage();
        // The first grab must be taken before this change, since both come from the same widget.
        dropDown->setValue(2);
        const QImage empty = box->grab().toImage();
        // If the two grabs were equal, these bounds would stay inverted and pass the edge check;
        // the height check then catches it, as the computed height is negative.
        int top = shown.height();
        int bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != empty.pixel(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const QString what = QStringLiteral("%1: rows %2 to %3 of %4")
                                 .arg(text)
                                 .arg(top)
                                 .arg(bottom)
                                 .arg(box->height());
        // Ink in the first or last row may have been cut there, so at least one free row is
        // required on each side.
        QVERIFY2(top > 0 && bottom < box->height() - 1, qPrintable(what));
        // At least as high, not equal: every changed pixel counts here, faint edges included,
        // while the free drawing counts only dark ones.
        QVERIFY2(bottom - top + 1 >= freeInkHeight(text, box->font()), qPrintable(what));
    }

    // A closed drop-down leaves the wheel to the panel it sits in; only a focused one turns.
    void dropDownTakesTheWheelOnlyWithTheFocus() {
        QScrollArea panel;
        panel.resize(300, 200);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        auto* dropDown = new pos::DropDownButtonWidget<int>(
            {.value = 1, .items = {{1, QStringLiteral("نقدي")}, {2, QStringLiteral("فيزا")}}});
        auto* elsewhere = new QLineEdit;
        column->addWidget(elsewhere);
        column->addWidget(dropDown);
        // Makes the body far taller than the 200-pixel panel, so the panel has something to
        // scroll.
        column->addSpacing(1000);
        panel.setWidget(body);
        panel.setWidgetResizable(true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QComboBox* box = dropDown->comboBox();
        // A widget only has keyboard focus in the active window, so the window is activated before
        // focus is requested.
        panel.activateWindow();
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());

        // The focus is in the line edit, so the box must refuse the wheel, keep its item and not
        // draw the focus to itself.
        QVERIFY(!wheelTaken(box, 1));
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->hasFocus());

        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // With the focus, one notch down moves from index 0 to index 1.
        QVERIFY(wheelTaken(box, 1));
        QCOMPARE(box->currentIndex(), 1);
    }

    // The first click lands in the middle of the box and must do nothing; only the click on the
    // named list button counts as a tap.
    void searchComponentReactsOnlyToItsButton() {
        int taps = 0;
        pos::SearchComponent box({.hint = QStringLiteral("اختر العميل"), .onTap = [&] { ++taps; }});
        QCOMPARE(box.shownText(), QStringLiteral("اختر العميل"));
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(taps, 0);
        QTest::mouseClick(box.findChild<QToolButton*>(QStringLiteral("listButton")),
                          Qt::LeftButton);
        QCOMPARE(taps, 1);
        box.setText(QStringLiteral("أحمد"));
        QCOMPARE(box.shownText(), QStringLiteral("أحمد"));
    }

    // Without the held option the switch moves at once and reports its new value on every tap, so
    // two taps give true and then false.
    void switchFollowsTheToggle() {
        QList<bool> reported;
        pos::SwitchButton toggle({.value = false, .onChanged = [&](bool v) { reported << v; }});
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(reported, QList<bool>{true});
        QVERIFY(toggle.value());
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(reported, (QList<bool>{true, false}));
        QVERIFY(!toggle.value());
        toggle.setValue(true);
        QVERIFY(toggle.value());
    }

    // A held switch asks and waits: it keeps its place, sends one wish however often it is
    // tapped, and moves when the screen sets the value from the reply.
    void heldSwitchWaitsForTheReply() {
        QList<bool> wished;
        pos::SwitchButton toggle(
            {.value = false, .onChanged = [&](bool v) { wished << v; }, .held = true});
        QTest::mouseClick(&toggle, Qt::LeftButton);
        // This second tap comes while the first wish is still open, so it adds nothing to the
        // list.
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(wished, QList<bool>{true});
        QVERIFY(!toggle.value());
        QVERIFY(toggle.isWaiting());

        // Setting the value does two things: it moves the switch and ends the wait, which lets the
        // next tap through.
        toggle.setValue(true);
        QVERIFY(toggle.value());
        QVERIFY(!toggle.isWaiting());
        // The wish is the opposite of the current value, so false is sent while the switch still
        // shows true.
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(wished, (QList<bool>{true, false}));
        QVERIFY(toggle.value());

        // A refused wish: the screen sets the old value back, and the switch takes taps again.
        toggle.setValue(true);
        // The value set just before was already true, so setting an unchanged value must also end
        // the wait. Otherwise this tap would be swallowed and the third entry would be missing.
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(wished, (QList<bool>{true, false, false}));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included at the
// end of this same file.
POS_TEST(ChoiceComponentsTest)
#include "choice_components_test.moc"
