/*
 * Drives the client picker and its new-address form through real key and mouse events against a
 * scripted back-end. A test first scripts the replies, then shows the picker, types a phone to get
 * customers, picks a row to get addresses, and compares both the widgets and the requests sent.
 * Requests pile up in the back-end in order, so tests clear them before a step whose exact traffic
 * they check. Replies arrive through the event loop, which is why results are waited for rather
 * than read at once.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/searchable_drop_down.h"
#include "app/modules/pickers/create_client_address_controller.h"
#include "app/modules/pickers/select_client_controller.h"
#include "app/modules/pickers/widgets/create_client_address.h"
#include "app/modules/pickers/widgets/select_client_widget.h"
#include "picker_window.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"
#include "support/core/picker_backend.h"
#include "support/core/picker_paths.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using pickers::PickerWindow;
using pos::test::PickerBackend;

using namespace picker_paths;

namespace {

// Row 0 is id 5, so picking it must ask for the addresses of user_id=5. Ids differ from row
// numbers, so mixing the two up would show.
const QByteArray kCustomerList = R"([{"id":5,"f_name":"Ali","phone":"01012345678"},)"
                                 R"({"id":6,"f_name":"سارة محمد","phone":"01007654321"}])";
// Row 1 carries id 2, the id expected back when the second address is clicked.
const QByteArray kAddressList =
    R"([{"id":1,"address":"برج النيل , شارع 9","contact_person_number":"01012345678"},)"
    R"({"id":2,"address":"العمل , كورنيش المعادي","contact_person_number":"01112223334"}])";
// The two prices differ, so a price of 25 proves that zone "Z" was chosen and not the other.
const QByteArray kZoneList = R"({"data":[{"id":1,"name":"Z","minimum_shipping_charge":25},)"
                             R"({"id":2,"name":"المعادي","minimum_shipping_charge":35}]})";

// The inputs of the address form in the order the form reads.
QList<pos::formTextField*> inputs(QWidget* form) {
    // Tests index into this list: 0 and 1 are filled from the customer, 6 and 7 end up joined as
    // the address. Adding or moving a field in the form shifts these numbers.
    return form->findChildren<pos::formTextField*>();
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// An item view takes its mouse events in the viewport, and visualRect() is in viewport
// coordinates. The row must be laid out and scrolled into view, or the click lands elsewhere.
void clickRow(pos::DataTable* table, int row) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, 0)).center());
}

// Records what the picker hands to its host. The callbacks capture this, so the object must stay
// where it was built. Members are built in declared order: the vectors come before the picker that
// fills them, and the picker before the window that shows it.
struct ShownPicker {
    ShownPicker()
        : picker(new SelectClientWidget(
              [this](const CustomerSearchModel& c) { clients.push_back(c); },
              [this](const CustomerAddressModel& a) { addresses.push_back(a); }))
        , window(picker) {}

    QLineEdit* phone() { return picker->findChild<pos::formTextField*>("phoneField")->input(); }
    QLineEdit* name() { return picker->findChild<pos::formTextField*>("nameField")->input(); }
    pos::DataTable* table(const char* name) { return picker->findChild<pos::DataTable*>(name); }

    std::vector<CustomerSearchModel> clients;
    std::vector<CustomerAddressModel> addresses;
    // Not deleted here: the window's layout makes it a child of the window. As window is the last
    // member it is destroyed first, taking the picker along while the vectors are still alive.
    SelectClientWidget* picker;
    PickerWindow window;
};

} // namespace

class ClientPickerViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so that a late reply to the previous test's requests does not arrive
    // in the middle of this one.
    void init() { pos::test::waitForRequestsToEnd(); }

    // The form checks the phone and the name before anything is sent.
    void addingACustomerChecksTheForm() {
        PickerBackend world;
        world.backend.reply("GET", kCustomers, 200, "[]");
        world.backend.reply("POST", kAddCustomer, 200, R"({"data":{"id":11}})");
        ShownPicker shown;
        auto* add = shown.picker->findChild<QPushButton*>("addCustomer");
        // Ten digits, one short of the eleven in 01012345678, and the name stays empty: both
        // fields must report an error.
        pos::test::typeText(shown.phone(), QStringLiteral("0101234567"));
        click(add);
        const auto* phoneField = shown.picker->findChild<pos::formTextField*>("phoneField");
        const auto* nameField = shown.picker->findChild<pos::formTextField*>("nameField");
        QCOMPARE(phoneField->errorText(), QStringLiteral("ادخل رقم هاتف صحيح"));
        QCOMPARE(nameField->errorText(), QStringLiteral("مطلوب"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(world.sent().count("POST " + kAddCustomer), 0);
        QCOMPARE(world.sent().size(), 10); // a search a keystroke

        world.backend.clearRequests();
        // This digit completes 01012345678. It makes one search and the three letters of the name
        // make three more, hence the wait for four before clearing; otherwise a late search could
        // mix with the requests of the click.
        pos::test::typeText(shown.phone(), QStringLiteral("8"));
        pos::test::typeText(shown.name(), QStringLiteral("Ali"));
        QVERIFY(world.backend.waitForRequests(4));
        world.backend.clearRequests();
        click(add);
        QVERIFY(world.backend.waitForRequests(2));
        // The order counts: the customer is posted first, and the list is then searched again by
        // the phone just saved.
        QCOMPARE(world.sent(), (QStringList{"POST " + kAddCustomer,
                                            "GET " + kCustomers + "?search=01012345678"}));
        QVERIFY(!phoneField->hasError());
        QVERIFY(!nameField->hasError());
    }

    // A tapped customer shows its addresses and the button to add one; a tapped address goes to
    // the host. Both rows are shown picked.
    void picksACustomerThenAnAddress() {
        PickerBackend world;
        world.backend.reply("GET", kCustomers, 200, kCustomerList);
        world.backend.reply("GET", kAddresses, 200, kAddressList);
        ShownPicker shown;
        using Tester = QAbstractItemModelTester;
        // The testers watch the models from before any row exists, so the changes made by the
        // replies are checked too, and a broken model signal fails the test.
        Tester customerRows(shown.table("customersTable")->model(),
                            Tester::FailureReportingMode::QtTest);
        Tester addressRows(shown.table("addressesTable")->model(),
                           Tester::FailureReportingMode::QtTest);
        auto* addAddress = shown.picker->findChild<QPushButton*>("addAddress");
        QVERIFY(!addAddress->isVisible());
        QVERIFY(!shown.table("customersTable")->isVisible());
        pos::test::typeText(shown.phone(), QStringLiteral("010"));
        QTRY_VERIFY(shown.table("customersTable")->isVisible());
        QVERIFY(!shown.table("addressesTable")->isVisible());
        // The second row's Arabic name must come through the JSON and the model unchanged.
        QCOMPARE(shown.table("customersTable")->model()->index(1, 0).data().toString(),
                 QStringLiteral("سارة محمد"));

        clickRow(shown.table("customersTable"), 0);
        QCOMPARE(shown.clients.size(), 1u);
        QCOMPARE(shown.table("customersTable")->pickedRow(), 0);
        QVERIFY(addAddress->isVisible());
        QTRY_VERIFY(shown.table("addressesTable")->isVisible());
        // The last request is compared because the three keystrokes have already sent searches of
        // their own.
        QCOMPARE(world.sent().last(), "GET " + kAddresses + "?user_id=5");
        clickRow(shown.table("addressesTable"), 1);
        QCOMPARE(shown.addresses.size(), 1u);
        QCOMPARE(shown.addresses[0].id, 2);
        QCOMPARE(shown.table("addressesTable")->pickedRow(), 1);
        // screenshot() returns false when no directory is set, which is accepted here. With a
        // directory set, a failed grab fails the test.
        QVERIFY(shown.window.screenshot(QStringLiteral("client_picker_wide")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));
        shown.window.window().resize(650, 900);
        QVERIFY(shown.window.screenshot(QStringLiteral("client_picker_narrow")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));
    }

    // The new-address form: zones make the price theirs, the save posts and closes the form, and
    // the picker lists the new address at once.
    void addsAnAddress() {
        PickerBackend world;
        world.backend.reply("GET", kCustomers, 200, kCustomerList);
        world.backend.reply("GET", kAddresses, 200, kAddressList);
        world.backend.reply("GET", kZones, 200, kZoneList);
        // The delay keeps the save in flight long enough to see the disabled button and to click
        // it a second time.
        world.backend.reply("POST", kAddAddress, {.status = 200, .body = "{}", .delayMs = 100});
        ShownPicker shown;
        pos::test::typeText(shown.phone(), QStringLiteral("0"));
        QTRY_VERIFY(shown.table("customersTable")->isVisible());
        clickRow(shown.table("customersTable"), 0);
        QTRY_VERIFY(shown.table("addressesTable")->isVisible());
        click(shown.picker->findChild<QPushButton*>("addAddress"));
        pos::Overlay* sheet = pos::test::topOverlay();
        QCOMPARE(sheet->kind(), pos::Overlay::Kind::bottomSheet);
        auto* form = qobject_cast<CreateClientAddress*>(sheet->content());
        QVERIFY(form);
        auto& c = form->controller();
        // The form loads its zones itself. Reading the price field sooner would catch it before it
        // is known whether zones exist.
        QTRY_COMPARE(c.zones().size(), 2u);
        const QList<pos::formTextField*> fields = inputs(form);
        QCOMPARE(fields.size(), 9);
        QCOMPARE(fields[0]->text(), QStringLiteral("01012345678"));
        QCOMPARE(fields[1]->text(), QStringLiteral("Ali"));
        auto* price = form->findChild<pos::formTextField*>("deliveryPrice");
        // With zones present the price comes from the chosen one and cannot be typed.
        QVERIFY(price->input()->isReadOnly());

        // Nothing chosen yet: the price is wanted.
        pos::test::typeText(fields[2]->input(), QStringLiteral("12"));
        pos::test::typeText(fields[3]->input(), QStringLiteral("3"));
        pos::test::typeText(fields[4]->input(), QStringLiteral("5"));
        // Fields 6 and 7 are typed apart but posted as one value, "near mosque , Nile St".
        pos::test::typeText(fields[6]->input(), QStringLiteral("near mosque"));
        pos::test::typeText(fields[7]->input(), QStringLiteral("Nile St"));
        auto* save = form->findChild<QPushButton*>("saveAddress");
        click(save);
        QCOMPARE(price->errorText(), QStringLiteral("مطلوب"));
        QCOMPARE(world.sent().count("POST " + kAddAddress), 0);

        // "zz" matches no zone, so every zone is listed; a choice fills the price.
        auto* zones = form->findChild<pos::SearchableDropDownBase*>();
        // The sheet exists only while the drop-down is open, so open() has to come before sheet()
        // is used.
        zones->open();
        auto* search = zones->sheet()->findChild<pos::formTextField*>()->input();
        pos::test::typeText(search, QStringLiteral("zz"));
        QCOMPARE(zones->sheet()->list()->count(), 2);
        // Without the clear the search would read "zzZ", which matches nothing and would list both
        // zones again.
        search->clear();
        pos::test::typeText(search, QStringLiteral("Z"));
        QCOMPARE(zones->sheet()->list()->count(), 1);
        QVERIFY(shown.window.screenshot(QStringLiteral("address_zones")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));
        auto* list = zones->sheet()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        // The sheet goes away some time after the click, so its end is waited for before the form
        // is checked.
        QTRY_VERIFY(!zones->sheet());
        QCOMPARE(price->text(), QStringLiteral("25"));
        QVERIFY(shown.window.screenshot(QStringLiteral("address_form")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));
        shown.window.window().resize(650, 900);
        QVERIFY(shown.window.screenshot(QStringLiteral("address_form_narrow")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));

        // Drops the searches and the loads so far, leaving the save and what follows it to be
        // compared as a whole list.
        world.backend.clearRequests();
        click(save);
        QVERIFY(!save->isEnabled());
        // This click falls on the disabled button. Had it posted again, the list below would hold
        // a second POST.
        click(save);
        QTRY_VERIFY(!pos::test::topOverlay());
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.sent(),
                 (QStringList{"POST " + kAddAddress, "GET " + kAddresses + "?user_id=5"}));
        // Request 0 is the POST. Part 4 is found by position, so a change in the order of the
        // posted parts breaks this line.
        QCOMPARE(world.backend.requests()[0].parts[4].value,
                 QStringLiteral("near mosque , Nile St"));
    }

    // A save that fails keeps the form and what was typed; a cancel asks first.
    void aFailedSaveAndACancel() {
        PickerBackend world;
        world.backend.reply("GET", kZones, 200, R"({"data":[]})");
        world.backend.dropConnection("POST", kAddAddress);
        // An empty widget takes the picker's place, since the form is put on a sheet directly. The
        // window must be built before instance() is called, because its constructor creates the
        // overlay host.
        QWidget* host = new QWidget;
        PickerWindow window(host);
        auto* sheetHost = pos::OverlayHost::instance();
        CustomerSearchModel ali;
        ali.id = 5;
        ali.phone = QStringLiteral("01012345678");
        ali.fName = QStringLiteral("Ali");
        auto* form = new CreateClientAddress(ali, [](const CustomerAddressModel&) {});
        pos::Overlay* sheet = sheetHost->showBottomSheet(form);
        QVERIFY(pos::test::waitForRequestsToEnd());
        auto* price = form->findChild<pos::formTextField*>("deliveryPrice");
        QVERIFY(!price->input()->isReadOnly()); // without zones the price is typed
        const QList<pos::formTextField*> fields = inputs(form);
        for (int i : {2, 3, 4, 5, 6})
            pos::test::typeText(fields[i]->input(), QStringLiteral("1"));
        click(form->findChild<QPushButton*>("saveAddress"));
        // Two overlays: the form's sheet, with the failure message on top of it.
        QTRY_COMPARE(pos::test::showingOverlays().size(), 2);
        QCOMPARE(pos::test::overlayTexts(pos::test::topOverlay()),
                 (QStringList{"فشلت العملية!", "تعذر حفظ العنوان"}));
        pos::test::topOverlay()->close();
        QTRY_COMPARE(pos::test::showingOverlays().size(), 1);
        QCOMPARE(fields[6]->text(), QStringLiteral("1"));
        QVERIFY(form->findChild<QPushButton*>("saveAddress")->isEnabled());

        click(form->findChild<QPushButton*>("cancelAddress"));
        QCOMPARE(pos::test::overlayTexts(pos::test::topOverlay()),
                 (QStringList{"تنبيه", "سيتم فقد كل البيانات التي قمت بتسجيلها"}));
        // "No" closes the question alone; the sheet on top afterwards must be the same one as
        // before.
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("لا")));
        QTRY_COMPARE(pos::test::showingOverlays().size(), 1);
        QCOMPARE(pos::test::topOverlay(), sheet);
        click(form->findChild<QPushButton*>("cancelAddress"));
        // "Yes" closes the question and the form with it, so no overlay is left.
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
    }

    // Destroys the picker and the form while their replies are still on the way; a reply that
    // arrives later must not reach a deleted object.
    void closedWithRequestsInFlight() {
        PickerBackend world;
        world.backend.reply("GET", kCustomers, {.status = 200, .body = kCustomerList});
        world.backend.reply("GET", kZones, {.status = 200, .body = kZoneList, .delayMs = 100});
        // Held by unique_ptr and not put in a PickerWindow, so the test decides the moment of
        // deletion.
        auto picker = std::make_unique<SelectClientWidget>([](const auto&) {}, [](const auto&) {});
        picker->show();
        pos::test::typeText(picker->findChild<pos::formTextField*>("phoneField")->input(),
                            QStringLiteral("0"));
        QTRY_COMPARE(picker->controller().customers().size(), 2u);
        // The first search was answered at once so that there is a customer to pick. From here on
        // replies take 100 ms, which leaves time to delete the widgets first.
        world.backend.reply("GET", kCustomers, {.status = 200, .body = "[]", .delayMs = 100});
        world.backend.reply("GET", kAddresses,
                            {.status = 200, .body = kAddressList, .delayMs = 100});
        picker->controller().pickCustomer(0);
        pos::test::typeText(picker->findChild<pos::formTextField*>("phoneField")->input(),
                            QStringLiteral("1"));
        // Dereferencing selectedCustomer() relies on the pickCustomer(0) call above.
        auto form = std::make_unique<CreateClientAddress>(*picker->controller().selectedCustomer(),
                                                          [](const CustomerAddressModel&) {});
        // Four in all: the search for "0", the addresses, the second search and the form's zones.
        // The last three are delayed and still unanswered.
        QVERIFY(world.backend.waitForRequests(4));
        picker.reset();
        form.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Keeps the event loop running a little longer, so that work queued by the last replies
        // also gets its turn before the test ends.
        QTest::qWait(50);
    }
};

POS_TEST(ClientPickerViewTest)
#include "client_picker_view_test.moc"
