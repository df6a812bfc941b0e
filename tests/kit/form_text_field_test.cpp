#include "app/core/widgets/form_text_field.h"
#include "support/core/test_registry.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using pos::formTextField;
using pos::FormTextFieldOptions;

class FormTextFieldTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validation_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("isPhone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        const QString required = QStringLiteral("مطلوب");
        const QString phone = QStringLiteral("ادخل رقم هاتف صحيح");
        QTest::newRow("default, empty") << true << false << "" << required;
        QTest::newRow("default, text") << true << false << "x"
                                       << "";
        QTest::newRow("optional, empty") << false << false << ""
                                         << "";
        QTest::newRow("optional, text") << false << false << "anything"
                                        << "";
        QTest::newRow("phone, empty") << true << true << "" << required;
        QTest::newRow("phone, 10") << true << true << "0100000000" << phone;
        QTest::newRow("phone, 11") << true << true << "01000000000"
                                   << "";
        QTest::newRow("phone, 12") << true << true << "010000000000" << phone;
        QTest::newRow("phone, 11 with letters") << true << true << "0100abcdefg"
                                                << "";
        QTest::newRow("phone, 11 Arabic") << true << true << "٠١٢٣٤٥٦٧٨٩٠"
                                          << "";
        QTest::newRow("optional phone, empty") << false << true << "" << phone;
        QTest::newRow("optional phone, 11") << false << true << "01234567890"
                                            << "";
    }

    void validation() {
        QFETCH(bool, required);
        QFETCH(bool, isPhone);
        QFETCH(QString, text);
        QFETCH(QString, error);

        FormTextFieldOptions options;
        options.required = required;
        options.isPhone = isPhone;
        options.initialValue = text;
        pos::Form form;
        auto* field = new formTextField(options, &form);

        QCOMPARE(form.validate(), error.isEmpty());
        QCOMPARE(field->errorText(), error);
        QCOMPARE(field->height(), error.isEmpty() ? 56 : 84);
    }

    // The taller box lasts only while the error does, and the whole form is checked at once.
    void errorComesAndGoes() {
        pos::Form form;
        auto* layout = new QVBoxLayout(&form);
        FormTextFieldOptions phoneOptions;
        phoneOptions.isPhone = true;
        phoneOptions.height = 40;
        auto* phone = new formTextField(phoneOptions);
        auto* name = new formTextField();
        layout->addWidget(phone);
        layout->addWidget(name);
        formTextField outside;

        QVERIFY(!form.validate());
        QVERIFY(phone->hasError() && name->hasError());
        QCOMPARE(phone->height(), 60);
        QVERIFY(!outside.hasError());

        phone->input()->setText(QStringLiteral("01234567890"));
        name->input()->setText(QStringLiteral("Ali"));
        QVERIFY(form.validate());
        QVERIFY(!phone->hasError() && !name->hasError());
        QCOMPARE(phone->height(), 40);
    }

    void holdsItsTextWithTheController() {
        pos::TextController controller(QStringLiteral("start"));
        QStringList actions, confirms;
        FormTextFieldOptions options;
        options.controller = &controller;
        options.initialValue = QStringLiteral("ignored");
        options.action = [&](const QString& t) { actions << t; };
        options.onConfirm = [&](const QString& t) { confirms << t; };
        formTextField field(options);
        QCOMPARE(field.text(), QStringLiteral("start"));

        QTest::keyClick(field.input(), Qt::Key_X);
        QCOMPARE(controller.text(), QStringLiteral("startx"));
        QCOMPARE(actions, QStringList{QStringLiteral("startx")});

        controller.clear();
        QCOMPARE(field.text(), QString());
        QCOMPARE(actions.size(), 1); // a change by the host is not the user's

        QTest::keyClick(field.input(), Qt::Key_Return);
        QCOMPARE(confirms, QStringList{QString()});
    }
};

POS_TEST(FormTextFieldTest)
#include "form_text_field_test.moc"
