/*
 * Tests layoutFaults and sizeFault on small windows that hold one known fault or none. A data row
 * pairs a plant function with the path, text and kind of fault it should cause; the test slot runs
 * that function on a fresh Planted, shows the window, waits until it is exposed and then reads it.
 * Showing comes before reading because the layouts must have placed the widgets by then. The
 * window-size case follows the same path but resizes once more before it asks for the fault.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/floating_button.h"
#include "app/core/widgets/text_cell_delegate.h"
#include "app/my_app.h"
#include "layout/layout_check.h"
#include "support/core/test_registry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// A window holding what a case plants, shown at a screen's size.
struct Planted {
    QWidget window;
    Planted() {
        window.setLayoutDirection(Qt::RightToLeft);
        // The size case asks for this same 400 by 300 again, so the two must be changed together.
        window.resize(400, 300);
        new QVBoxLayout(&window);
    }
    // The layout gives the widget to the window as a child, so plants create widgets with a bare
    // new and the window deletes them.
    template <typename W> W* add(W* widget) {
        window.layout()->addWidget(widget);
        return widget;
    }
};

using Plant = std::function<void(Planted&)>;

void narrowLabel(Planted& planted) {
    auto* label = planted.add(new QLabel(QStringLiteral("الفرع الرئيسي")));
    label->setObjectName(QStringLiteral("branch"));
    label->setFixedWidth(30);
}

// A caption of one word, wrapped where the word has no room.
void brokenWord(Planted& planted) {
    auto* label = planted.add(new QLabel(QStringLiteral("#v.0.0.5")));
    label->setObjectName(QStringLiteral("version"));
    label->setWordWrap(true);
    // Measured in the label's own font, so under any theme "#v.0.0" fits and the whole "#v.0.0.5"
    // does not: the break has to fall inside the word.
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("#v.0.0")));
    // Three lines of height leave room for the wrapped text, so that being too tall does not add a
    // second fault to the one expected.
    label->setFixedHeight(label->fontMetrics().height() * 3);
}

// As high as the text's line, with no room below its baseline for the dots under a final "ي".
void shortDropDown(Planted& planted) {
    auto* combo = planted.add(new QComboBox);
    combo->setObjectName(QStringLiteral("priceKind"));
    combo->addItem(QStringLiteral("قطاعي"));
    combo->setFixedSize(200, combo->fontMetrics().ascent() + 4);
}

// The cell's text is painted by the delegate and belongs to no widget of its own, so this case
// depends on the recording being on. The fault's path ends in the viewport the table paints on.
void cutCell(Planted& planted) {
    auto* table =
        planted.add(new pos::DataTable({pos::ColumnWidth::small, pos::ColumnWidth::large}, 0, 40));
    table->setObjectName(QStringLiteral("orders"));
    table->setFixedWidth(150);
    // The table does not take ownership of a model or a delegate set on it, so both get it as
    // their parent here.
    auto* model = new QStandardItemModel(1, 2, table);
    model->setItem(0, 0, new QStandardItem(QStringLiteral("لم يتم التوصيل")));
    model->setItem(0, 1, new QStandardItem(QStringLiteral("1001")));
    table->setModel(model);
    table->setItemDelegate(new pos::TextCellDelegate(table));
    // Without wrapping the long text stays on one line and ends in an ellipsis instead of running
    // on below.
    table->setWordWrap(false);
}

// The floating button is a child of the pane but not in its row, so the layout does not move the
// two apart. The stretch comes first and pushes the tool button to the row's end, the left edge in
// this right-to-left window.
void buttonOverIcon(Planted& planted) {
    auto* pane = planted.add(new QWidget);
    pane->setObjectName(QStringLiteral("address"));
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto* remove = new QToolButton;
    remove->setObjectName(QStringLiteral("deleteAddress"));
    remove->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    remove->setFixedSize(40, 40);
    row->addWidget(remove);
    pane->setFixedHeight(40);
    // Its corner is where the icon sits in a right-to-left row.
    new pos::FloatingButton(
        QStringLiteral("arrow_forward"), [] {}, pane);
}

// A panel that scrolls sideways: its second action lies past the edge until scrolled to.
QScrollArea* sidewaysPanel(Planted& planted, QWidget* content) {
    auto* panel = planted.add(new QScrollArea);
    panel->setObjectName(QStringLiteral("cartScroll"));
    panel->setWidgetResizable(true);
    panel->setFixedWidth(200);
    // The panel takes ownership of the content. Callers give the content its layout before this
    // call, as QScrollArea needs to size and show it properly.
    panel->setWidget(content);
    return panel;
}

// The fixed widths add up to 150 + 120 = 270, before margins and spacing, in a panel 200 wide.
// After the label less than 50 is left for the button of 120, so it is cut at the panel's edge.
void panelScrolledSideways(Planted& planted) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    auto* header = new QLabel(QStringLiteral("اسم العنصر"));
    header->setFixedWidth(150);
    row->addWidget(header);
    auto* clear = new QPushButton(QStringLiteral("حذف العربة"));
    clear->setObjectName(QStringLiteral("clearCart"));
    clear->setFixedWidth(120);
    row->addWidget(clear);
    sidewaysPanel(planted, content);
}

// A table given a least width wider than its panel scrolls sideways on purpose.
void panelWiderOnPurpose(Planted& planted) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    auto* table = new QWidget;
    // The least width is set on the container of the columns, not on the labels. At 600 in a panel
    // of 200 the last column starts out of view, and the row still expects no fault.
    table->setMinimumWidth(600);
    auto* columns = new QHBoxLayout(table);
    columns->addWidget(new QLabel(QStringLiteral("المنتج")));
    columns->addStretch(1);
    columns->addWidget(new QLabel(QStringLiteral("العملية")));
    row->addWidget(table);
    sidewaysPanel(planted, content);
}

// Room enough for everything: nothing to report.
void roomy(Planted& planted) {
    auto* label = planted.add(new QLabel(QStringLiteral("الفرع الرئيسي")));
    label->setObjectName(QStringLiteral("branch"));
    auto* combo = planted.add(new QComboBox);
    combo->addItem(QStringLiteral("قطاعي"));
    combo->setFixedHeight(40);
    // Wrapped after the bar that closes the first product's name.
    auto* lines = planted.add(new QLabel(QStringLiteral("شاورما فراخ |عصير برتقال |")));
    lines->setWordWrap(true);
    // The first half and 4 pixels more fit on a line, so the second half wraps. No space follows
    // the bar, which makes this the counterpart of brokenWord: a break without a space that must
    // not be reported.
    lines->setFixedWidth(lines->fontMetrics().horizontalAdvance(QStringLiteral("شاورما فراخ |")) +
                         4);
    lines->setFixedHeight(lines->fontMetrics().height() * 3);
}

} // namespace

// Lets a test column carry a Plant through QVariant. It has to stand outside any namespace and
// before the first addColumn<Plant>.
Q_DECLARE_METATYPE(Plant)

// The layout check finds each kind of fault it is for, once, by the widget's path and text, and
// reports nothing where everything has room.
class LayoutCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the rows, so the plants measure their fonts with the theme already applied.
    void initTestCase() { MyApp::applyTheme(); }

    void reportsWhatIsPlanted_data() {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // Holds just the beginning of the expected wording. An empty path marks a row that expects
        // no fault, and its text and kind are then not looked at.
        QTest::addColumn<QString>("what");
        // The function is wrapped in Plant because a row's value must have exactly the column's
        // type; a bare function pointer would not match.
        QTest::newRow("a label too narrow") << Plant(narrowLabel) << "QWidget/branch"
                                            << "الفرع الرئيسي"
                                            << "too wide";
        QTest::newRow("a word wrapped inside") << Plant(brokenWord) << "QWidget/version"
                                               << "#v.0.0.5"
                                               << "broken inside a word";
        QTest::newRow("a drop-down too short for its descent")
            << Plant(shortDropDown) << "QWidget/priceKind"
            << "قطاعي"
            << "too tall";
        QTest::newRow("a painted cell cut") << Plant(cutCell) << "QWidget/orders/QWidget"
                                            << "لم يتم التوصيل"
                                            << "elided";
        QTest::newRow("a floating button over an icon")
            << Plant(buttonOverIcon) << "QWidget/address/pos::FloatingButton"
            << ""
            << "covers QWidget/address/deleteAddress";
        QTest::newRow("a panel hiding an action sideways")
            << Plant(panelScrolledSideways) << "QWidget/cartScroll/clearCart"
            << "حذف العربة"
            << "hidden across QWidget/cartScroll";
        QTest::newRow("a panel wider on purpose") << Plant(panelWiderOnPurpose) << ""
                                                  << ""
                                                  << "";
        QTest::newRow("room enough") << Plant(roomy) << ""
                                     << ""
                                     << "";
    }

    void reportsWhatIsPlanted() {
        QFETCH(Plant, plant);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, what);
        // Turned on before the window is built and first drawn, and declared first so that it
        // outlives the window.
        pos::test::PaintedTextsRecording recording;
        Planted planted;
        plant(planted);
        planted.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&planted.window));
        const auto faults = pos::test::layoutFaults(&planted.window);
        const QStringList lines = pos::test::faultLines(QStringLiteral("planted"), faults);
        if (path.isEmpty()) {
            QVERIFY2(faults.empty(), qPrintable(lines.join(QLatin1Char('\n'))));
            return;
        }
        // Exactly one fault is wanted, so a plant that sets off a second kind fails too. A failed
        // check leaves the slot, which keeps front() below from being called on an empty list.
        QVERIFY2(faults.size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(faults.front().path, path);
        QCOMPARE(faults.front().text, text);
        // Compared by its beginning, since the wording may go on with details after the kind.
        QVERIFY2(faults.front().what.startsWith(what), qPrintable(lines.front()));
    }

    // A window whose contents ask for more than it is given is held wider: that is a fault,
    // and a window that takes its size is none.
    void reportsAWindowHeldWiderThanAsked_data() {
        QTest::addColumn<int>("least");
        QTest::addColumn<bool>("held");
        // 500 is more than the 400 asked for; the 0 of the next row sets no least width, so the
        // label's own text decides.
        QTest::newRow("a label wider than the window") << 500 << true;
        QTest::newRow("room enough") << 0 << false;
    }
    void reportsAWindowHeldWiderThanAsked() {
        QFETCH(int, least);
        QFETCH(bool, held);
        Planted planted;
        planted.add(new QLabel(QStringLiteral("الفرع الرئيسي")))->setMinimumWidth(least);
        planted.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&planted.window));
        // Once shown, the window has its layout's least size as its own minimum, so this resize is
        // held back when the label needs more than 400.
        planted.window.resize(400, 300);
        QCoreApplication::processEvents();
        const auto fault = pos::test::sizeFault(planted.window, QSize(400, 300));
        QCOMPARE(bool(fault), held);
        // The width reported is the label's 500 plus the layout's margins, 518 with margins of 9
        // for example, so the first digit is checked and not the style's exact margins.
        if (fault)
            QVERIFY2(fault->what.startsWith(QLatin1String("held at 5")), qPrintable(fault->what));
    }
};

POS_TEST(LayoutCheckTest)
#include "layout_check_test.moc"
