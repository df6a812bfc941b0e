#include "app/core/widgets/bar_chart.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/enums/unit_types.h"
#include "app/modules/addons/addons_binding.h"
#include "app/modules/addons/addons_controller.h"
#include "app/modules/addons/addons_view.h"
#include "app/modules/addons/widgets/create_addons.h"
#include "app/modules/product_details/product_details_binding.h"
#include "app/modules/product_details/product_details_controller.h"
#include "app/modules/product_details/product_details_view.h"
#include "app/modules/units/create_unit_state.h"
#include "app/modules/units/units_binding.h"
#include "app/modules/units/units_controller.h"
#include "app/modules/units/units_view.h"
#include "app/modules/units/widgets/create_unit.h"
#include "catalogue_window.h"
#include "platform/ui/overlay.h"
#include "support/core/catalogue_paths.h"
#include "support/core/fake_clock.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using catalogue::CatalogueWindow;
using namespace catalogue_paths;

namespace {

void setText(pos::formTextField* field, const QString& text) {
    field->input()->selectAll();
    pos::test::typeText(field->input(), text);
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks the drop-down's entry that shows `text`.
void pick(QWidget* choice, const QString& text) {
    auto* combo = choice->findChild<QComboBox*>();
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

class FormsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The form opened from the screen offers three kinds, starting at the base kind with the
    // value field disabled at "1"; every value is checked against its kind before it is sent.
    void checksAUnitsValue_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("fieldError");
        QTest::addColumn<QString>("sent");
        const QString more = unitTypeCaption(UnitTypes::more);
        const QString less = unitTypeCaption(UnitTypes::less);
        QTest::newRow("larger at 1") << more << "1"
                                     << "يجب أن تكون القيمة اكبر من 1"
                                     << ""
                                     << "";
        QTest::newRow("smaller at 1") << less << "1"
                                      << "يجب أن تكون القيمة اقل من 1"
                                      << ""
                                      << "";
        QTest::newRow("larger") << more << "1.5"
                                << ""
                                << ""
                                << "value=1.5";
        QTest::newRow("smaller") << less << "0.25"
                                 << ""
                                 << ""
                                 << "value=0.25";
        QTest::newRow("Arabic digits") << more << "١٢"
                                       << ""
                                       << ""
                                       << "value=12";
        QTest::newRow("not a number") << more << "abc"
                                      << ""
                                      << "ادخل رقم صحيح"
                                      << "";
    }
    void checksAUnitsValue() {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, alert);
        QFETCH(QString, fieldError);
        QFETCH(QString, sent);
        CatalogueWindow window({catalogue::page<UnitsView, UnitsBinding>("/units")});
        window.world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
        window.world.backend.reply("POST", kMasterStore, 200,
                                   R"({"status":true,"message":"ok","data":{"id":41}})");
        auto& view = window.open<UnitsView>(QStringLiteral("/units"), MasterDataKeys::units);
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        click(view.findChild<QPushButton*>(QStringLiteral("createButton")));
        auto* form = pos::test::topOverlay()->findChild<CreateUnit*>();
        QVERIFY(form);
        auto* valueField = form->findChild<pos::formTextField*>(QStringLiteral("valueField"));
        QCOMPARE(valueField->text(), QStringLiteral("1"));
        QVERIFY(!valueField->input()->isEnabled());
        auto* kinds = form->findChild<QWidget*>(QStringLiteral("typeChoice"));
        QCOMPARE(kinds->findChild<QComboBox*>()->count(), 3);

        setText(form->findChild<pos::formTextField*>(QStringLiteral("codeField")), "B");
        setText(form->findChild<pos::formTextField*>(QStringLiteral("nameField")), "علبة");
        pick(kinds, kind);
        QVERIFY(valueField->input()->isEnabled());
        setText(valueField, value);
        QVERIFY(pos::test::waitForRequestsToEnd());
        window.world.backend.clearRequests();
        click(form->findChild<QPushButton*>(QStringLiteral("saveUnit")));
        if (!sent.isEmpty()) {
            QVERIFY(window.world.backend.waitForRequests(1));
            const auto& post = window.world.backend.requests().front();
            QCOMPARE(post.method, QByteArray("POST"));
            QVERIFY(pos::test::CatalogueWorld::fields(post).contains(sent));
        } else {
            QTest::qWait(50);
            QVERIFY(window.world.backend.requests().empty());
        }
        QCOMPARE(valueField->errorText(), fieldError);
        const QStringList shown = alert.isEmpty() || !pos::test::topOverlay()
                                      ? QStringList()
                                      : pos::test::overlayTexts(pos::test::topOverlay());
        QCOMPARE(shown.contains(alert), !alert.isEmpty());
        pos::test::waitForRequestsToEnd();
    }

    // Choosing the base kind after typing a value shows "1" again, and a saved base unit heads
    // the form.
    void savesABaseUnit() {
        CatalogueWindow window({catalogue::page<UnitsView, UnitsBinding>("/units")});
        window.world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
        auto& view = window.open<UnitsView>(QStringLiteral("/units"), MasterDataKeys::units);
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        click(view.findChild<QPushButton*>(QStringLiteral("createButton")));
        auto* form = pos::test::topOverlay()->findChild<CreateUnit*>();
        auto* kinds = form->findChild<QWidget*>(QStringLiteral("typeChoice"));
        pick(kinds, unitTypeCaption(UnitTypes::more));
        auto* valueField = form->findChild<pos::formTextField*>(QStringLiteral("valueField"));
        setText(valueField, "12");
        pick(form->findChild<QWidget*>(QStringLiteral("typeChoice")),
             unitTypeCaption(UnitTypes::base));
        QCOMPARE(valueField->text(), QStringLiteral("1"));
        setText(form->findChild<pos::formTextField*>(QStringLiteral("codeField")), "K");
        setText(form->findChild<pos::formTextField*>(QStringLiteral("nameField")), "كيلو");
        window.world.backend.reply("POST", kMasterStore, 200,
                                   R"({"status":true,"message":"ok","data":{"id":40}})");
        click(form->findChild<QPushButton*>(QStringLiteral("saveUnit")));
        QVERIFY(QTest::qWaitFor(
            [&] { return form->findChild<QLabel*>(QStringLiteral("parentName")); }));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("parentName"))->text(),
                 QStringLiteral("كيلو"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("typeChoice"))
                     ->findChild<QComboBox*>()
                     ->count(),
                 2);
        window.screenshot(QStringLiteral("unit_form"));
    }

    // A new add-on's price starts at 0; text that is not a number is refused, nothing sent.
    void checksAnAddonsPrice() {
        CatalogueWindow window({catalogue::page<AddonsView, AddonsBinding>("/addons")});
        window.world.backend.reply("GET", kAddons, 200,
                                   R"([{"id":5,"name":"جبن","price":3.5,"status":1}])");
        auto& view = window.open<AddonsView>(QStringLiteral("/addons"));
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        window.screenshot(QStringLiteral("addons"));
        click(view.findChild<QPushButton*>(QStringLiteral("createButton")));
        auto* form = pos::test::topOverlay()->findChild<CreateAddons*>();
        auto* price = form->findChild<pos::formTextField*>(QStringLiteral("priceField"));
        QCOMPARE(price->text(), QStringLiteral("0"));
        setText(form->findChild<pos::formTextField*>(QStringLiteral("nameField")), "صوص");
        setText(price, "12a");
        QVERIFY(pos::test::waitForRequestsToEnd());
        window.world.backend.clearRequests();
        click(form->findChild<QPushButton*>(QStringLiteral("saveAddon")));
        QCOMPARE(price->errorText(), QStringLiteral("ادخل رقم صحيح"));
        QTest::qWait(50);
        QVERIFY(window.world.backend.requests().empty());
    }

    // No consumption: the title and the empty text; rows of one date are bars of their own.
    void showsTheConsumption() {
        static pos::test::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0))};
        for (const bool empty : {true, false}) {
            CatalogueWindow window({catalogue::page<ProductDetailsView, ProductDetailsBinding>(
                "/product-details", clock)});
            window.world.backend.reply("GET", kMasterGet, 200, R"({"data":[]})");
            window.world.backend.reply("GET", kReceiptCosts, 200, R"({"data":[]})");
            window.world.backend.reply(
                "GET", kDailySales, 200,
                empty ? QByteArray(R"({"data":[]})")
                      : QByteArray(
                            R"({"data":[{"name":"x","date":"2026-03-09","total_quantity":"4"},)"
                            R"({"name":"y","date":"2026-03-09","total_quantity":"2.5"},)"
                            R"({"name":"z","date":"2026-03-10","total_quantity":"7"}]})"));
            auto& view = window.open<ProductDetailsView>(QStringLiteral("/product-details"), 42);
            QVERIFY(window.world.backend.waitForRequests(3));
            QVERIFY(pos::test::waitForRequestsToEnd());
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* chart = view.findChild<pos::BarChart*>(QStringLiteral("consumptionChart"));
            auto* none = view.findChild<QLabel*>(QStringLiteral("noConsumption"));
            if (empty) {
                QVERIFY(!chart);
                QCOMPARE(none->text(), QStringLiteral("لا يوجد بيانات متاحة لعرضها"));
                continue;
            }
            QVERIFY(chart && !none);
            QCOMPARE(chart->labels(), (QStringList{"2026-03-09", "2026-03-09", "2026-03-10"}));
            QCOMPARE(chart->heights(), (std::vector<double>{4, 2.5, 7}));
            QCOMPARE(chart->color(), pos::greenColor);
            QVERIFY(!view.findChild<QPushButton*>(QStringLiteral("addRecipeLine"))->isEnabled());
            window.screenshot(QStringLiteral("product_details"));
        }
    }
};

POS_TEST(FormsScreenTest)
#include "forms_screen_test.moc"
