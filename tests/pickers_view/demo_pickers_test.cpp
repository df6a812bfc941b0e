/*
 * Runs the product picker and the client picker end to end against the demo back-end, with no
 * scripted replies. Every test starts signed in with the home screen loaded and ends signed out
 * with its world destroyed. As the data belongs to the demo, the tests look entries up by name or
 * compare with a count taken earlier.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/searchable_drop_down.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/pickers/create_client_address_controller.h"
#include "app/modules/pickers/search_products_controller.h"
#include "app/modules/pickers/select_client_controller.h"
#include "app/modules/pickers/widgets/create_client_address.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "app/modules/pickers/widgets/select_client_widget.h"
#include "picker_window.h"
#include "platform/ui/overlay.h"
#include "support/core/board_fixture.h"
#include "support/core/demo_world.h"
#include "support/core/fake_clock.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using pickers::clickRow;

// Both pickers against the demo back-end, signed in as the owner.
class DemoPickersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoWorld> world_;

private Q_SLOTS:
    // The world must exist before the sign-in, and the home screen must finish loading before a
    // picker opens.
    void init() {
        world_ = std::make_unique<pos::test::DemoWorld>();
        QVERIFY(world_->signIn(QStringLiteral("demo")));
        HomeController& home = board::open();
        QTRY_COMPARE(home.userType(), 1);
        QTRY_VERIFY(!home.isLoading());
    }

    // The order matters: requests end first, then the session, and the world goes last because the
    // other two steps may still need it.
    void cleanup() {
        pos::test::waitForRequestsToEnd();
        board::signOut();
        world_.reset();
    }

    void productPickerFindsAndScans() {
        // The widget and the window share this clock. It is declared first so that it outlives
        // both.
        pos::test::FakeClock clock;
        std::vector<MealModel> picked;
        auto* picker =
            new SearchProductsWidget([&](const MealModel& m) { picked.push_back(m); }, true, clock);
        pickers::PickerWindow window(picker, &clock);
        auto& c = picker->controller();
        QTRY_VERIFY(c.selectedRestaurant().has_value());
        QVERIFY(c.restaurants().size() >= 2);
        // Stays -1 when no category has the name, which the check after the loop turns into a
        // failure.
        int drinks = -1;
        for (size_t i = 0; i < c.categories().size(); ++i)
            if (c.categories()[i].name == QStringLiteral("مشروبات"))
                drinks = int(i);
        QVERIFY(drinks >= 0);
        // Qt emits activated() for a user's choice, not when the index is set from code, so the
        // signal is sent by hand. The category's index serves as the row in the combo box.
        Q_EMIT picker->findChild<pos::DropDownButtonBase*>(QStringLiteral("categoryChoice"))
            ->comboBox()
            ->activated(drinks);
        QTRY_VERIFY(!c.isLoading());
        QTRY_VERIFY(!c.meals().empty());
        QCOMPARE(picker->table()->model()->index(0, 0).data().toString(),
                 QStringLiteral("عصير برتقال"));

        // The focus is in the search input, as the start leaves it: the scan never types there.
        window.scan(QStringLiteral("6221000000035"));
        // Thirteen digits and a Return must give one product, not one pick per key.
        QTRY_COMPARE(picked.size(), 1u);
        QCOMPARE(picked[0].name, QStringLiteral("زيت عباد الشمس"));
        QCOMPARE(c.searchText(), std::nullopt);
        QCOMPARE(c.searchInput.text(), QString());
    }

    void clientPickerAddsAnAddress() {
        std::vector<CustomerSearchModel> clients;
        auto* picker =
            new SelectClientWidget([&](const CustomerSearchModel& m) { clients.push_back(m); },
                                   [](const CustomerAddressModel&) {});
        pickers::PickerWindow window(picker);
        auto& c = picker->controller();
        pos::test::typeText(picker->findChild<pos::formTextField*>("phoneField")->input(),
                            QStringLiteral("0100123"));
        QTRY_COMPARE(c.customers().size(), 1u);
        clickRow(picker->findChild<pos::DataTable*>("customersTable"), 0);
        QTRY_VERIFY(!c.addresses().empty());
        // The demo decides how many addresses there are, so the save is judged by one more than
        // this count.
        const size_t before = c.addresses().size();

        QTest::mouseClick(picker->findChild<QPushButton*>("addAddress"), Qt::LeftButton);
        auto* form = qobject_cast<CreateClientAddress*>(pos::test::topOverlay()->content());
        QVERIFY(form);
        QTRY_VERIFY(!form->controller().zones().empty());
        const auto fields = form->findChildren<pos::formTextField*>();
        // Fields 6 and 7 are typed below and come back joined with " , " as the new address.
        for (int i : {2, 3, 4})
            pos::test::typeText(fields[i]->input(), QStringLiteral("7"));
        pos::test::typeText(fields[6]->input(), QStringLiteral("بجوار المسجد"));
        pos::test::typeText(fields[7]->input(), QStringLiteral("شارع النصر"));
        auto* zones = form->findChild<pos::SearchableDropDownBase*>();
        zones->open();
        auto* list = zones->sheet()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTRY_VERIFY(!zones->sheet());
        QTest::mouseClick(form->findChild<QPushButton*>("saveAddress"), Qt::LeftButton);
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        // Waited for separately, as the list may still be reloading when the form has closed.
        QTRY_COMPARE(c.addresses().size(), before + 1);
        QCOMPARE(c.addresses().back().address, QStringLiteral("بجوار المسجد , شارع النصر"));
    }
};

POS_TEST(DemoPickersTest)
#include "demo_pickers_test.moc"
