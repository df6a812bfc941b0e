/*
 * Taps a burger priced 50 on the till page and works the options sheet that opens, checking its
 * caption, its pending line, the cart and the posted order form. The small helpers look widgets up
 * inside the sheet, while TillScreen reaches those of the page. The sheet is looked up again after
 * each tap on a product, since closing ends the previous one. Choices stay with the sheet until
 * its add button puts the line in the cart.
 */
#include "app/core/widgets/tight_text.h"
#include "app/modules/new_order/widgets/meal_details.h"
#include "platform/ui/overlay.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"
#include "till_screen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using till::suffixed;
using till::TillScreen;

namespace {

// A missing sheet gives a text that no expected caption matches, so the comparison fails with a
// readable value instead of a null access.
QString sheetCaption(mealDetails* sheet) {
    return sheet ? sheet->addButton()->text() : QStringLiteral("<no sheet>");
}

// Finds the button by object name, visible or not, and returns false if the sheet or the button is
// missing, so callers can wrap the call in QVERIFY.
bool sheetClick(mealDetails* sheet, const QString& name) {
    auto* button = sheet ? sheet->findChild<QAbstractButton*>(name) : nullptr;
    if (!button)
        return false;
    button->click();
    // Lets queued redraws run, since a click may replace the very widgets the next step looks up.
    QTest::qWait(5);
    return true;
}

// Matches the whole label and returns nullptr if no radio button has it. The sheet itself must not
// be null.
QRadioButton* sheetRadio(mealDetails* sheet, const QString& label) {
    for (QRadioButton* radio : sheet->findChildren<QRadioButton*>())
        if (radio->text() == label)
            return radio;
    return nullptr;
}

} // namespace

// The options sheet: its running total, its add-ons as the line's own copies, its quantity, and
// what reaches the cart and the order body.
class TillSheetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillScreen> screen_;

private Q_SLOTS:
    void init() { screen_ = std::make_unique<TillScreen>(); }
    void cleanup() { screen_.reset(); }

    // The caption follows every choice; the placed body carries the chosen size, the add-on and
    // both quantities.
    void totalsAndBody() {
        screen_->open();
        NewOrderController& till = screen_->till();
        // The owner's till starts on delivery, while the form checked below expects take_away.
        till.orderType.set(OrderTypes::takeaway);
        screen_->tapMeal({TillScreen::burger()});
        mealDetails* sheet = screen_->sheet();
        QVERIFY(sheet);
        QCOMPARE(sheetCaption(sheet), QStringLiteral("اضافة: ") + suffixed("50.00"));
        // The large size adds 10 to 50. The caption is compared with no wait after the click, so
        // it has to be updated at once.
        sheetRadio(sheet, QStringLiteral("كبير"))->click();
        QCOMPARE(sheetCaption(sheet), QStringLiteral("اضافة: ") + suffixed("60.00"));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnAdd")));
        QCOMPARE(sheetCaption(sheet), QStringLiteral("اضافة: ") + suffixed("65.00"));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnPlus")));
        QCOMPARE(sheetCaption(sheet), QStringLiteral("اضافة: ") + suffixed("70.00"));
        // A second burger doubles the sized price but not the add-ons: 2 x 60 + 2 x 5 = 130, where
        // doubling everything would give 140.
        QVERIFY(sheetClick(sheet, QStringLiteral("quantityPlus")));
        QCOMPARE(sheetCaption(sheet), QStringLiteral("اضافة: ") + suffixed("130.00"));
        QCOMPARE(sheet->findChild<QLineEdit*>(QStringLiteral("quantityField"))->text(),
                 QStringLiteral("2"));
        QVERIFY(till.cart.rows().empty());
        sheet->addButton()->click();
        QTRY_VERIFY(!screen_->sheet());
        QCOMPARE(till.cart.rows().size(), size_t(1));

        screen_->world.backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 1201})");
        QVERIFY(screen_->click(QStringLiteral("confirmOrder")));
        QVERIFY(till::TillWorld::settle());
        const QStringList form = screen_->world.lastForm(till::kPlaceOrder);
        // The form's price is the total of the whole line, 130.0, next to a quantity of 2; it is
        // not a price per unit.
        for (const char* line :
             {"cart[0][variation][label]=كبير", "cart[0][variation][optionPrice]=10",
              "cart[0][price]=130.0", "cart[0][quantity]=2", "cart[0][add_on_ids]=3",
              "cart[0][add_ons][0][qty]=2", "cart[0][add_on_qtys]=2", "order_type=take_away"})
            QVERIFY2(form.contains(QString::fromUtf8(line)), line);
    }

    // Each line keeps its own add-on count; a fresh sheet starts from the product as loaded;
    // minus twice takes the add-on off again.
    void addOnsPerLine() {
        screen_->open();
        NewOrderController& till = screen_->till();
        screen_->tapMeal({TillScreen::burger()});
        mealDetails* sheet = screen_->sheet();
        // Add gives a count of 1 and the two pluses make it 3, the value expected of the first
        // row.
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnAdd")));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnPlus")));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnPlus")));
        sheet->addButton()->click();
        QTRY_VERIFY(!screen_->sheet());

        screen_->tapMeal({TillScreen::burger()});
        sheet = screen_->sheet();
        QVERIFY(sheet->findChild<QPushButton*>(QStringLiteral("addOnAdd")));
        QVERIFY(!sheet->findChild<pos::TightText*>(QStringLiteral("addOnCount")));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnAdd")));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnPlus")));
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnMinus")));
        QTRY_COMPARE(sheet->findChild<pos::TightText*>(QStringLiteral("addOnCount"))->text(),
                     QStringLiteral("1"));
        sheet->addButton()->click();
        QTRY_VERIFY(!screen_->sheet());

        QCOMPARE(till.cart.rows().size(), size_t(2));
        QCOMPARE(till.cart.rows()[0]->addOns.at(0).qty, OptInt(3));
        QCOMPARE(till.cart.rows()[1]->addOns.at(0).qty.value_or(1), 1);
        // The menu's own product has no quantity even after its sheet counted up to 2, which shows
        // that the line holds a copy of the add-on.
        QVERIFY(!till.meals().front().addOns->front().qty);

        screen_->tapMeal({TillScreen::burger()});
        sheet = screen_->sheet();
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnAdd")));
        // At a count of 1, a single minus removes the add-on from the line instead of leaving it
        // there with 0.
        QVERIFY(sheetClick(sheet, QStringLiteral("addOnMinus")));
        QTRY_VERIFY(sheet->findChild<QPushButton*>(QStringLiteral("addOnAdd")));
        QVERIFY(sheet->line()->addOns.empty());
    }

    // The first four rows leave the quantity at the 1 the line started with. The last one shows
    // that fractions are accepted as they are, without rounding.
    void typedQuantity_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("text") << "abc"
                              << "1";
        QTest::newRow("nothing") << "0"
                                 << "1";
        QTest::newRow("negative") << "-2"
                                  << "1";
        QTest::newRow("infinite") << "inf"
                                  << "1";
        QTest::newRow("whole") << "3"
                               << "3";
        QTest::newRow("fraction") << "2.5"
                                  << "2.5";
    }

    // Only a finite count above nothing becomes the quantity; the field keeps what was typed.
    void typedQuantity() {
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        screen_->open();
        screen_->tapMeal({TillScreen::burger()});
        mealDetails* sheet = screen_->sheet();
        auto* field = sheet->findChild<QLineEdit*>(QStringLiteral("quantityField"));
        // With everything selected, the typed text replaces the current quantity rather than
        // joining it.
        field->selectAll();
        pos::test::typeText(field, typed);
        QCOMPARE(field->text(), typed);
        QCOMPARE(sheet->line()->quantity.text(), quantity);
        // Minus never takes a line under 1.
        QVERIFY(sheetClick(sheet, QStringLiteral("quantityMinus")));
        QVERIFY(sheet->line()->quantity.toDouble() >= 1);
    }

    // A tap outside the sheet, and the narrow sheet's close icon, drop the line.
    void closingDropsTheLine() {
        screen_->open();
        screen_->tapMeal({TillScreen::burger()});
        QVERIFY(screen_->sheet());
        pos::test::tapOutside(pos::test::topOverlay());
        QTRY_VERIFY(!screen_->sheet());
        QVERIFY(screen_->till().cart.rows().empty());

        // The window starts 1000 wide; at 650 the page changes to its narrow layout, which has to
        // be in place before the tap so that the mobile sheet is the one to open.
        screen_->app.window().resize(650, 800);
        QTRY_VERIFY(screen_->view().isNarrow());
        screen_->tapMeal({TillScreen::burger()});
        mealDetails* sheet = screen_->sheet();
        QVERIFY(qobject_cast<MealDetailsMobile*>(sheet));
        QVERIFY(sheet->findChild<QWidget*>(QStringLiteral("mealImage")));
        QVERIFY(sheetClick(sheet, QStringLiteral("closeSheet")));
        QTRY_VERIFY(!screen_->sheet());
        QVERIFY(screen_->till().cart.rows().empty());
    }
};

POS_TEST(TillSheetTest)

#include "till_sheet_test.moc"
