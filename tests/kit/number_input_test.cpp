/*
 * Checks a numeric text field in two settings. Inside a form, each data row supplies a text and
 * the field's options, and the test compares the form's verdict, the field's message and the
 * number read from it. Outside a form, simulated typing drives the field and a callback collects
 * the numbers it reports.
 */
#include "app/core/widgets/form_text_field.h"
#include "support/core/test_registry.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QTest>

using pos::formTextField;
using pos::NumberKind;

// The numeric input as a cashier meets it: what a validated form says about the text, and the
// number the field reads from it.
class NumberInputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAndValidates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("error");
        // The number as it would be sent; empty when the text reads as none.
        QTest::addColumn<QString>("number");

        const QString invalid = QStringLiteral("ادخل رقم صحيح");
        QTest::newRow("whole") << "12" << false << true << ""
                               << "12";
        QTest::newRow("decimal") << "12.5" << false << true << ""
                                 << "12.5";
        QTest::newRow("negative") << "-3" << false << true << ""
                                  << "-3";
        QTest::newRow("zero") << "0" << false << true << ""
                              << "0";
        QTest::newRow("blanks around") << " 7 " << false << true << ""
                                       << "7";
        QTest::newRow("whole mode, whole") << "12" << true << true << ""
                                           << "12";
        // A fraction in whole mode is refused outright: it reads as no number, not as 2.
        QTest::newRow("whole mode, fraction") << "2.5" << true << true << invalid << "";
        QTest::newRow("Arabic-Indic digits") << "١٢" << false << true << ""
                                             << "12";
        QTest::newRow("Arabic decimal separator") << "١٢٫٥" << false << true << ""
                                                  << "12.5";
        QTest::newRow("Persian digits") << "۱۲" << false << true << ""
                                        << "12";
        QTest::newRow("mixed digits") << "1٢" << false << true << ""
                                      << "12";
        QTest::newRow("letter after") << "12a" << false << true << invalid << "";
        QTest::newRow("lone sign") << "-" << false << true << invalid << "";
        QTest::newRow("exponent") << "1e3" << false << true << invalid << "";
        QTest::newRow("Arabic exponent") << "١E٣" << false << true << invalid << "";
        QTest::newRow("two numbers") << "1 2" << false << true << invalid << "";
        // Unlike the Arabic decimal separator above, a comma is not taken as a decimal point, so
        // this reads as neither 12.5 nor 125.
        QTest::newRow("comma") << "12,5" << false << true << invalid << "";
        QTest::newRow("empty, required") << "" << false << true << "مطلوب"
                                         << "";
        // An optional field left empty is valid and reads as the number 0, while a required one
        // reads as no number at all. Code that needs to tell empty from zero cannot do so by
        // number() here.
        QTest::newRow("empty, may be empty") << "" << false << false << ""
                                             << "0";
        // Being optional excuses only an empty text; anything typed must still parse.
        QTest::newRow("text, may be empty") << "x" << false << false << invalid << "";
    }
    void readsAndValidates() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(bool, required);
        QFETCH(QString, error);
        QFETCH(QString, number);

        pos::Form form;
        auto* field = new formTextField({.initialValue = text,
                                         .required = required,
                                         .number = whole ? NumberKind::whole : NumberKind::decimal},
                                        &form);
        // An empty expected error means the form must pass. Validation runs first, so the message
        // compared next is the one it left.
        QCOMPARE(form.validate(), error.isEmpty());
        QCOMPARE(field->errorText(), error);
        const auto read = field->number();
        // No number becomes a null QString, which compares equal to the empty text in the rows. A
        // number that was read gives its text, so a wrongly accepted "12a" would show up here.
        QCOMPARE(read ? read->text() : QString(), number);
    }

    // A kept value changes only from text that parses: the texts "1", "1a", "" (a required
    // field), "1" and "15" reach the host as 1, 1 and 15. An input outside a form shows no
    // message whatever it holds.
    void keepsTheLastNumber() {
        // Gathers each reported number in order, repeats included. Typing "15" adds two entries,
        // since the text passes through "1" on its way, and that 1 is reported although the last
        // number kept was also 1.
        QList<QString> kept;
        formTextField field({.number = NumberKind::decimal,
                             .onNumber = [&](const Number& n) { kept << n.text(); }});
        pos::test::typeText(field.input(), QStringLiteral("1"));
        pos::test::typeText(field.input(), QStringLiteral("a"));
        field.input()->selectAll();
        QTest::keyClick(field.input(), Qt::Key_Backspace);
        pos::test::typeText(field.input(), QStringLiteral("15"));
        // The extra parentheses keep the commas of the list from splitting it into several macro
        // arguments.
        QCOMPARE(kept, (QList<QString>{"1", "1", "15"}));
        QVERIFY(!field.hasError());
    }
};

POS_TEST(NumberInputTest)
#include "number_input_test.moc"
