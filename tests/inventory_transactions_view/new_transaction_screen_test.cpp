/*
 * Opens the new-transaction form in the application window against a fake back-end and checks its
 * validation, its line totals and its saving. openForm() queues the lists the form reads, pushes
 * the route and hands back the view once the lists are in, with the request log emptied;
 * startSave() goes on from there to a save whose reply can be delayed. Tests then mix typing and
 * button presses on the widgets with direct calls on the controller, and read the outcome from
 * labels, table rows, overlays and the requests sent. The world holding window and back-end is
 * rebuilt for each test and data row.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_view.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "press_named.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "transaction_screens.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using pos::test::FakeBackend;
using namespace transaction_screens;

namespace {

// Stores, client types and units are all read from this one path, so the order of the queued
// replies decides which list gets which data.
const QString kMasterPath = QStringLiteral("v1/vendor/master/get");
const QString kStorePath = QStringLiteral("v1/vendor/inventory/store");

// The store's id 4 is also the stock_id of the branch in kBranches, which ties the branch to its
// store.
const QByteArray kStores =
    R"({"status":true,"data":[{"id":4,"code":"S4","name":"المخزن الرئيسي","active":1,"parent_id":0,"value":"1"}]})";
const QByteArray kClientTypes =
    R"({"status":true,"data":[{"id":6,"code":"C6","name":"جملة","active":1,"parent_id":0,"value":"1"}]})";
// The box has the kilo as its parent and a value of 12, so a box costing 120 gives a piece cost of
// 120 / 12 = 10.
const QByteArray kUnits = R"({"status":true,"data":[
  {"id":1,"code":"U1","name":"كيلو","active":1,"parent_id":0,"value":"1"},
  {"id":3,"code":"U3","name":"كرتونة","active":1,"parent_id":1,"value":"12"}]})";
const QByteArray kBranches = R"({"data":[{"id":2,"name":"الفرع الرئيسي","stock_id":4}]})";

MealModel product(const char* json) {
    return MealModel::fromJson(pos::test::parsed(json));
}

using pos::test::flushDeletes;

// Keys are sent one by one, so the input handles them as it would a user's typing. The old text is
// cleared first because picking a product or a row fills these fields. The field must exist under
// view: the lookup is used unchecked.
void type(QWidget* view, const char* field, const QString& text) {
    auto* input = view->findChild<pos::formTextField*>(QString::fromLatin1(field))->input();
    input->clear();
    QTest::keyClicks(input, text);
}

QString labelText(QWidget* root, const char* name) {
    return root->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

// The new-transaction form as the application shows it.
class NewTransactionScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenWorld> world_;

    // Returns null when the page is not the form or its lists do not arrive, because QVERIFY
    // cannot be used in a function that returns a value; callers check the result. The three
    // queued replies must stay in the order stores, client types, units. Passing other branches
    // lets a test open the form with none.
    CreateInventoryTransactionView* openForm(const QByteArray& branches = kBranches) {
        world_->backend.replyOnce("GET", kMasterPath, {200, kStores});
        world_->backend.replyOnce("GET", kMasterPath, {200, kClientTypes});
        world_->backend.replyOnce("GET", kMasterPath, {200, kUnits});
        world_->backend.reply("GET", QStringLiteral("v1/vendor/pos/restaurants"), 200, branches);
        world_->open(QStringLiteral("owner"));
        pos::RouteStack::instance().push(QStringLiteral("/create-inventory-transaction"),
                                         InvTransactionTypes::add);
        auto* view =
            qobject_cast<CreateInventoryTransactionView*>(world_->app->routes().currentPage());
        // The units are the last of the three queued lists, so two units mean that the stores and
        // client types were answered as well.
        if (!view || !QTest::qWaitFor([view] { return view->controller()->units().size() == 2; }) ||
            !pos::test::waitForRequestsToEnd())
            return nullptr;
        // After this the log holds only what the test itself causes, so an empty log means nothing
        // was sent.
        world_->backend.clearRequests();
        return view;
    }

    // A reviewed form with its store, saved with "حفظ"; the back-end answers after `delayMs`.
    CreateInventoryTransactionView* startSave(int delayMs) {
        // Takes the place of the immediate reply set in init(), so the save stays open for
        // delayMs.
        world_->backend.reply(
            "POST", kStorePath,
            {.status = 200, .body = R"({"status":true,"message":"تم الحفظ"})", .delayMs = delayMs});
        CreateInventoryTransactionView* view = openForm();
        if (!view)
            return nullptr;
        auto& form = *view->controller();
        // Store and review mark are what the save asks for here, with the branch already in place
        // from opening. No line is added, and the save goes out without one.
        form.setStore(form.branchStores().front());
        form.setReviewed(true);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("saveButton")),
                          Qt::LeftButton);
        return view;
    }

private Q_SLOTS:
    void init() {
        world_ = std::make_unique<ScreenWorld>();
        world_->backend.reply("POST", kStorePath, 200, R"({"status":true,"message":"تم الحفظ"})");
    }

    // Late replies must be in before the window and the back-end are destroyed together.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        world_.reset();
    }

    // The checks in the order they run, each stopping with its text and sending nothing.
    void checks_data() {
        // The step says how far the form is filled before the press: each check is reached only
        // when the earlier ones pass, so a row meets the needs of those before it and leaves its
        // own unmet.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("quantity and cost") << 0 << QStringLiteral("مطلوب");
        QTest::newRow("product") << 1 << QStringLiteral("اختر المنتج");
        QTest::newRow("unit") << 2 << QStringLiteral("اختر الوحدة");
        QTest::newRow("store") << 3 << QStringLiteral("يجب اختيار المخزن");
        QTest::newRow("branch") << 4 << QStringLiteral("يجب اختيار الفرع");
        QTest::newRow("review") << 5 << QStringLiteral("لم يتم مراجعة السجل");
    }

    void checks() {
        QFETCH(int, step);
        QFETCH(QString, message);
        // Step 4 opens with an empty branch list, so no branch can be selected and the save stops
        // there.
        CreateInventoryTransactionView* view =
            openForm(step == 4 ? QByteArray(R"({"data":[]})") : kBranches);
        QVERIFY(view);
        auto& form = *view->controller();
        if (step >= 1) {
            type(view, "quantityField", QStringLiteral("2"));
            type(view, "costField", QStringLiteral("120"));
        }
        // No unit has the id 99, so the product is picked but the unit stays unset, which gets
        // past the product check and stops at the next.
        if (step == 2)
            form.pickProduct(product(R"({"id":12,"name":"ملح","unit_id":99})"));
        // Taken from all stores and not from the branch's own, since step 4 has no branch to give
        // any.
        if (step >= 4)
            form.setStore(form.stores().front());
        // Steps 0 to 2 are checks on adding a line, steps 3 to 5 checks on saving the form, so
        // each group needs its own button.
        if (step <= 2) {
            pressNamed(view, "addButton");
        } else {
            pressNamed(view, "saveButton");
        }
        // Empty fields are marked in place with no overlay; the other checks speak through an
        // overlay.
        if (step == 0) {
            auto* quantity = view->findChild<pos::formTextField*>(QStringLiteral("quantityField"));
            QCOMPARE(quantity->errorText(), message);
            QVERIFY(pos::test::showingOverlays().isEmpty());
        } else {
            QTRY_VERIFY(pos::test::topOverlay());
            QVERIFY(pos::test::overlayTexts(pos::test::topOverlay()).contains(message));
        }
        QVERIFY(form.details().empty());
        // Gives a wrongly started request time to reach the back-end before the log is checked.
        QTest::qWait(50);
        QVERIFY(world_->backend.requests().empty());
    }

    // A quantity that is not a number shows the numeric input's message and adds no line.
    void quantityNotANumber() {
        CreateInventoryTransactionView* view = openForm();
        QVERIFY(view);
        view->controller()->pickProduct(
            product(R"({"id":11,"name":"سكر","unit_id":3,"cost":120.0})"));
        // The field takes the letter, so the refusal must come when the line is added.
        type(view, "quantityField", QStringLiteral("2x"));
        pressNamed(view, "addButton");
        QCOMPARE(view->findChild<pos::formTextField*>(QStringLiteral("quantityField"))->errorText(),
                 pos::numberInputError());
        QVERIFY(view->controller()->details().empty());
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }

    // Two lines, one of them by the box: its piece cost and total, and the totals below.
    void twoLines() {
        // The first line is 2 boxes at 120 = 240 with a piece cost of 120 / 12 = 10; the second is
        // 1.5 kilos at 30 = 45, which brings the total to 285.
        CreateInventoryTransactionView* view = openForm();
        QVERIFY(view);
        auto& form = *view->controller();
        QCOMPARE(labelText(view, "lineCount"), QStringLiteral("عدد العناصر: 0"));
        QCOMPARE(labelText(view, "totalCost"), QStringLiteral("اجمالي التكلفة: 0"));
        form.pickProduct(product(R"({"id":11,"name":"سكر","unit_id":3,"cost":120.0})"));
        // Picking a product fills in its cost, so the test types only the quantity.
        QCOMPARE(view->findChild<pos::formTextField*>(QStringLiteral("costField"))->text(),
                 QStringLiteral("120.0"));
        type(view, "quantityField", QStringLiteral("2"));
        pressNamed(view, "addButton");
        QCOMPARE(rowTexts(view->linesTable(), 0),
                 (QStringList{"سكر", "كرتونة", "2.0", "120.0", "10.0", "240.0", ""}));
        QCOMPARE(labelText(view, "lineCount"), QStringLiteral("عدد العناصر: 1"));
        // The product total adds up quantities as entered: 2 boxes count as 2.0 and not as 24
        // pieces.
        QCOMPARE(labelText(view, "totalItems"), QStringLiteral("اجمالي المنتجات: 2.0"));
        QCOMPARE(labelText(view, "totalCost"), QStringLiteral("اجمالي التكلفة: 240.0"));

        form.pickProduct(product(R"({"id":5,"name":"أرز مصري","unit_id":1,"cost":30.0})"));
        type(view, "quantityField", QStringLiteral("1.5"));
        pressNamed(view, "addButton");
        QCOMPARE(view->linesTable()->model()->rowCount(), 2);
        QCOMPARE(labelText(view, "totalCost"), QStringLiteral("اجمالي التكلفة: 285.0"));

        // A tap on a row picks it; the row shows selected and fills the line form.
        view->linesTable()->clicked(view->linesTable()->model()->index(0, 0));
        // The picked row is also loaded into the line form, so the quantity shows the 2.0 of the
        // first line and not the 1.5 typed last.
        QCOMPARE(view->linesTable()->pickedRow(), std::optional<int>(0));
        QCOMPARE(view->findChild<pos::formTextField*>(QStringLiteral("quantityField"))->text(),
                 QStringLiteral("2.0"));
        // Set through the widget to show that the box passes its state on to the controller.
        view->findChild<QCheckBox*>(QStringLiteral("reviewedBox"))->setChecked(true);
        QVERIFY(form.isReviewed());
        screenshotIfAsked(&world_->window(), QStringLiteral("new_inventory_transaction"));
        // The second picture shows the layout in a narrow window.
        world_->window().resize(650, 900);
        screenshotIfAsked(&world_->window(), QStringLiteral("new_inventory_transaction_narrow"));
    }

    // A double press sends one save; the buttons are held meanwhile.
    void doublePress() {
        // startSave() has pressed the button once, and its 150 ms reply is still to come when the
        // second press lands.
        CreateInventoryTransactionView* view = startSave(150);
        QVERIFY(view);
        pressNamed(view, "saveButton");
        QTRY_VERIFY(!view->controller()->isSaving());
        int posts = 0;
        // Counts the POSTs alone, so that any other request does not affect the result.
        for (const auto& request : world_->backend.requests())
            posts += request.method == "POST" ? 1 : 0;
        QCOMPARE(posts, 1);
        QVERIFY(pos::test::overlayTexts(pos::test::topOverlay())
                    .contains(QStringLiteral("نجحت العملية!")));
    }

    // The form goes while its save is on its way.
    void leavingWhileSaving() {
        QVERIFY(startSave(200));
        // Leaves only after the save has reached the back-end, so its reply really does come back
        // to a form that is gone.
        QVERIFY(world_->backend.waitForRequests(1));
        pos::RouteStack::instance().back();
        // Qt carries out deleteLater() from the event loop; running those deletions now makes sure
        // that the view is gone before the reply arrives.
        flushDeletes();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }
};

POS_TEST(NewTransactionScreenTest)
#include "new_transaction_screen_test.moc"
