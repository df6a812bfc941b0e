/*
 * Tests the categories screen and the form that creates or edits a category against a fake
 * back-end. The screen loads its rows with the filters in the query, proposes the next code and
 * deletes after a question; the form first loads the categories to offer main ones as parents,
 * then saves with POST or PUT. The two are joined only by the proposed code and by a callback the
 * form runs after a successful save, through which the screen reloads. Replies are scripted before
 * the call that needs them. Success depends on a true "status" in the reply body, not on the HTTP
 * status alone.
 */
#include "app/modules/pos_categories/create_category_state.h"
#include "app/modules/pos_categories/pos_categories_binding.h"
#include "app/modules/pos_categories/pos_categories_controller.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/catalogue_paths.h"
#include "support/core/catalogue_world.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/scripted_image_picker.h"
#include "support/core/test_registry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using catalogue_paths::kCategories;
using pos::test::CatalogueWorld;

namespace {

// A world with the categories page as its one route; its binding supplies the controller.
struct CategoriesWorld : CatalogueWorld {
    CategoriesWorld()
        : CatalogueWorld(
              {{QStringLiteral("/pos-categories"), std::make_shared<PosCategoriesBinding>(), {}}}) {
    }

    // The screen opened on these rows, the first load answered.
    PosCategoriesController& openOn(const QByteArray& rows) {
        backend.reply("GET", kCategories, 200, rows);
        auto& screen = open<PosCategoriesController>(QStringLiteral("/pos-categories"));
        // The first load has to end before the log is cleared, or its request could show up among
        // those of the test. qFatal stands in for QVERIFY, which cannot return from a function
        // that gives back a reference.
        if (!QTest::qWaitFor([&] { return !screen.isLoading(); }))
            qFatal("the categories did not load");
        backend.clearRequests();
        return screen;
    }
};

// The codes in screen order, with "-" for a category that has none, so that such rows still show
// their place.
QStringList codes(const PosCategoriesController& screen) {
    QStringList shown;
    for (const CategoryModel& category : screen.categories.rows())
        shown << category.code.value_or(QStringLiteral("-"));
    return shown;
}

// Builds a category the way a back-end row is read, so tests can write one as JSON.
CategoryModel category(const char* json) {
    return CategoryModel::fromJson(pos::test::parsed(json));
}

} // namespace

class CategoriesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The flags are always in the query, unticked as 0; the parent filter holds for one load.
    void loadsWithTheFilters() {
        CategoriesWorld world;
        auto& screen = world.openOn(R"([{"id":5,"name":"Drinks","parent_id":0}])");
        QCOMPARE(world.sent(), QStringList());
        world.backend.reply("GET", kCategories, 200, "[]");
        // The setters send nothing by themselves: the log compared at the end holds just the two
        // loads asked for below.
        screen.setSearchKey(QStringLiteral("ع"));
        screen.setSelectedParent(screen.categories.at(0));
        screen.setIsPos(true);
        pos::test::await(screen.getData());
        // The first load used up the parent, so the second sends parent_id without a value while
        // the key and the flags stay as they were.
        QVERIFY(!screen.selectedParent());
        pos::test::await(screen.getData());
        QCOMPARE(world.sent(), (QStringList{"GET v1/vendor/categories?parent_id=5&key=ع&is_pos=1&"
                                            "is_inventory=0",
                                            "GET v1/vendor/categories?parent_id&key=ع&is_pos=1&"
                                            "is_inventory=0"}));
    }

    void opensWithTheFirstLoad() {
        CategoriesWorld world;
        world.openOn("[]");
        world.backend.clearRequests();
        world.backend.reply("GET", kCategories, 200, "[]");
        // The request log was emptied just before, so the request seen next comes from opening the
        // screen. With no filters set, parent_id and key have no value and both flags are 0.
        world.open<PosCategoriesController>(QStringLiteral("/pos-categories"));
        QVERIFY(world.backend.waitForRequests(1));
        QCOMPARE(world.sent(),
                 QStringList{"GET v1/vendor/categories?parent_id&key&is_pos=0&is_inventory=0"});
    }

    void proposesTheNextCode_data() {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("order");
        // Codes compare as numbers: 12 is above 7, though as text "7" would come last, and 12 + 1
        // gives 13.
        QTest::newRow("highest plus one")
            << QByteArray(R"([{"id":1,"code":"7"},{"id":2,"code":"12"},{"id":3,"code":"3"}])")
            << "13" << QStringList{"12", "7", "3"};
        // A proposal is made without any numeric code too: an empty list gives 1, the one row
        // below gives 2, and the two rows after it give 3.
        QTest::newRow("no rows") << QByteArray("[]") << "1" << QStringList();
        QTest::newRow("no codes") << QByteArray(R"([{"id":1}])") << "2" << QStringList{"-"};
        QTest::newRow("a code that is not a number")
            << QByteArray(R"([{"id":1},{"id":2,"code":"A1"}])") << "3" << QStringList{"A1", "-"};
        // The row with the highest code is sent second and must be shown first.
        QTest::newRow("the highest moves up")
            << QByteArray(R"([{"id":1,"code":"8"},{"id":2,"code":"20"}])") << "21"
            << QStringList{"20", "8"};
    }
    void proposesTheNextCode() {
        QFETCH(QByteArray, rows);
        QFETCH(QString, code);
        QFETCH(QStringList, order);
        CategoriesWorld world;
        auto& screen = world.openOn(rows);
        QCOMPARE(screen.getNextCode(), code);
        // Read after the proposal, so this is the order of the rows once a code has been asked
        // for.
        QCOMPARE(codes(screen), order);
    }

    // A new category sends the proposed code, both kinds and no parent as a form, then the
    // screen reads its list again.
    void createsACategory() {
        CategoriesWorld world;
        auto& screen = world.openOn(R"([{"id":8,"code":"8"},{"id":20,"code":"20"}])");
        // The callback runs after a successful save and only starts the reload, without waiting
        // for it. The highest code is 20, so the form is handed 21.
        CreateCategoryState form(
            std::nullopt, [&screen] { pos::launch(screen.getData(), "reload"); },
            screen.getNextCode());
        world.backend.reply("GET", kCategories, 200, "[]");
        // The form loads its own list of categories, which is the first request logged; the
        // proposed code must survive that load.
        pos::test::await(form.getData());
        QVERIFY(!form.isLoading());
        QCOMPARE(form.code(), std::optional<QString>(QStringLiteral("21")));
        world.backend.reply("POST", kCategories, 200, R"({"status":true,"message":"ok"})");
        QSignalSpy saved(&form, &CreateCategoryState::saved);
        form.setName(QStringLiteral("مشروبات"));
        pos::test::await(form.storeData());
        QCOMPARE(saved.count(), 1);
        // The reload was launched and not awaited, so it may still be on its way. The order is the
        // form's list, the POST, then the screen's list.
        QVERIFY(world.backend.waitForRequests(3));
        // The two kinds were not touched, so both are ticked in a new form; a missing picture is
        // an empty field here, while an edit sends null.
        QCOMPARE(CatalogueWorld::fields(world.backend.requests().at(1)),
                 (QStringList{"code=21", "name=مشروبات", "image=", "is_pos=1", "is_inventory=1",
                              "parent_id=0"}));
        QCOMPARE(world.sent().at(2),
                 QStringLiteral("GET v1/vendor/categories?parent_id&key&is_pos=0&is_inventory=0"));
        QVERIFY(world.alerts().isEmpty());
    }

    // An edit goes as JSON to the category's own path; without a new picture "image" is null, a
    // parent that is not a main category saves as 0, and the code is sent though its field is
    // hidden.
    void editsACategory() {
        CategoriesWorld world;
        world.backend.reply("GET", kCategories, 200,
                            R"([{"id":3,"name":"Main","parent_id":0},{"id":4,"parent_id":3}])");
        // An edit takes the category itself, and needs neither a callback nor a proposed code.
        CreateCategoryState form(
            category(
                R"({"id":9,"name":"Tea","code":"9c","parent_id":4,"is_pos":1,"is_inventory":0})"),
            {}, std::nullopt);
        pos::test::await(form.getData());
        // The category's parent is 4, which itself lies under 3. Only main categories are offered,
        // here just 3, so 4 is not found and the form has no parent.
        QVERIFY(!form.parent());
        QVERIFY(form.isPos());
        QVERIFY(!form.isInventory());
        QCOMPARE(form.mainCategories.size(), size_t(1));
        world.backend.reply("PUT", kCategories + QStringLiteral("/9"), 200, R"({"status":true})");
        pos::test::await(form.storeData());
        // The empty callback starts no reload, so the PUT is still the last request.
        const auto& sent = world.backend.last();
        QCOMPARE(sent.method, QByteArray("PUT"));
        // Compared byte for byte, so the order of the keys matters as well. The code "9c" is not a
        // number and goes out unchanged.
        QCOMPARE(sent.body, QByteArray(R"({"code":"9c","name":"Tea","image":null,"is_pos":1,)"
                                       R"("is_inventory":0,"parent_id":0})"));
    }

    // The picked file goes as its Base64; a later cancel drops it again.
    void sendsThePickedPicture() {
        CategoriesWorld world;
        world.backend.reply("GET", kCategories, 200, R"([{"id":3,"name":"Main"}])");
        QTemporaryFile picture;
        QVERIFY(picture.open());
        picture.write("abc");
        // Closing writes the three bytes to disk, where the form can read them; the file itself
        // stays until the object is destroyed.
        picture.close();
        // It is not handed to the form, which still reaches it: the request recorded below proves
        // that. Its answer is the path the user would have picked.
        pos::test::ScriptedImagePicker picker;
        picker.answer = picture.fileName();
        CreateCategoryState form(std::nullopt, {}, QStringLiteral("1"));
        pos::test::await(form.getData());
        pos::test::await(form.pickImage());
        QCOMPARE(picker.requests.size(), 1);
        // The picker is asked to limit the picture to a width of 640.
        QCOMPARE(picker.requests.front().maxWidth, 640);
        form.setName(QStringLiteral("x"));
        // The category came without a parent_id and still counts as a main one, so it can be
        // chosen and its id 3 is sent.
        form.chooseParent(form.mainCategories.front());
        world.backend.reply("POST", kCategories, 200, R"({"status":true})");
        pos::test::await(form.storeData());
        // The bytes "abc" become "YWJj" in Base64: three bytes fill four characters, with no
        // padding.
        QCOMPARE(CatalogueWorld::fields(world.backend.last()),
                 (QStringList{"code=1", "name=x", "image=YWJj", "is_pos=1", "is_inventory=1",
                              "parent_id=3"}));
        // No answer stands for a cancelled dialog, which clears the earlier choice instead of
        // keeping it.
        picker.answer.reset();
        pos::test::await(form.pickImage());
        QVERIFY(!form.image());
    }

    void refusedSaves_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("alerts");
        // Both replies arrive with HTTP 200, so the refusal lies in the body. A readable false
        // adds the raw reply to the alert.
        QTest::newRow("refused")
            << QByteArray(R"({"status":false,"message":"dup"})")
            << QStringList{R"(فشلت العملية!: حدث خطأ ما, {"status":false,"message":"dup"})"};
        QTest::newRow("unreadable")
            << QByteArray(R"({"status":"no"})") << QStringList{"فشلت العملية!: حدث خطأ ما"};
    }
    // The form stays open with what was entered.
    void refusedSaves() {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, alerts);
        CategoriesWorld world;
        world.backend.reply("GET", kCategories, 200, "[]");
        bool ranOnSaved = false;
        // Records whether the callback ran; it must not run for a save that was refused.
        CreateCategoryState form(
            std::nullopt, [&] { ranOnSaved = true; }, QStringLiteral("1"));
        pos::test::await(form.getData());
        form.setName(QStringLiteral("مشروبات"));
        world.backend.reply("POST", kCategories, 200, reply);
        QSignalSpy saved(&form, &CreateCategoryState::saved);
        pos::test::await(form.storeData());
        QCOMPARE(world.alerts(), alerts);
        QCOMPARE(saved.count(), 0);
        QVERIFY(!ranOnSaved);
        // The entered name survives and the saving mark is off again, so the user can correct the
        // entry and try once more.
        QCOMPARE(form.name(), std::optional<QString>(QStringLiteral("مشروبات")));
        QVERIFY(!form.saving());
    }

    void needsOneKind() {
        CategoriesWorld world;
        world.backend.reply("GET", kCategories, 200, "[]");
        CreateCategoryState form(std::nullopt, {}, QStringLiteral("1"));
        pos::test::await(form.getData());
        form.setName(QStringLiteral("x"));
        form.setIsPos(false);
        form.setIsInventory(false);
        // The form's own load is in the log by now; clearing it lets the last check prove that the
        // save sent nothing.
        world.backend.clearRequests();
        pos::test::await(form.storeData());
        QCOMPARE(world.alerts(),
                 QStringList{"فشلت العملية!: يجب اختيار عنصر مخزن او عنصر نقطة شراء"});
        QVERIFY(world.backend.requests().empty());
    }

    // A delete asks first; a reply without a true status keeps the row and says so.
    void deletesAfterAsking() {
        CategoriesWorld world;
        auto& screen = world.openOn(R"([{"id":9,"name":"Tea"},{"id":10,"name":"Coffee"}])");
        // A plain success with an empty object: there is no status in it, so it does not count as
        // deleted.
        world.backend.reply("DELETE", kCategories + QStringLiteral("/9"), 200, "{}");
        // Takes a row number, while deleteCategory() further down takes the category's id; row 0
        // is id 9.
        screen.askToDelete(0);
        QCOMPARE(world.dialogs->confirmations.size(), 1);
        QCOMPARE(world.dialogs->confirmations.front().message,
                 QStringLiteral("سيتم حذف القسم نهائيا!"));
        QCOMPARE(world.dialogs->confirmations.front().title, QStringLiteral("تنبيه"));
        QVERIFY(world.backend.requests().empty());
        // Answers the question with yes by hand. Until then the log is empty, so asking alone
        // deletes nothing.
        world.dialogs->confirmations.front().onYes();
        QVERIFY(world.backend.waitForRequests(1));
        // The deletion was started by the dialog and gives the test no task to await, so it
        // watches for the alert.
        QVERIFY(QTest::qWaitFor([&] { return !world.alerts().isEmpty(); }));
        QCOMPARE(world.sent(), QStringList{"DELETE v1/vendor/categories/9"});
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: حدث خطأ ما"});
        QCOMPARE(screen.categories.size(), 2);

        world.backend.reply("DELETE", kCategories + QStringLiteral("/9"), 200,
                            R"({"status":true})");
        // Called directly, this skips the question. With a true status the row for id 9 goes and
        // id 10 is left.
        pos::test::await(screen.deleteCategory(9));
        QCOMPARE(screen.categories.size(), 1);
        QCOMPARE(screen.categories.at(0).id, OptInt(10));
    }

    // The screen goes while its list is on its way; the late reply finds nobody.
    void leaveWhileLoading() {
        CategoriesWorld world;
        world.backend.reply("GET", kCategories, {.status = 200, .body = "[]", .delayMs = 100});
        QPointer<PosCategoriesController> screen =
            &world.open<PosCategoriesController>(QStringLiteral("/pos-categories"));
        QVERIFY(world.backend.waitForRequests(1));
        world.leave();
        // Already null when leave() returns: the controller does not stay alive for the reply that
        // is still due.
        QVERIFY(screen.isNull());
        // Lets the delayed reply run its course first, so an alert caused by it could not slip
        // past the last check.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(world.alerts().isEmpty());
    }
};

POS_TEST(CategoriesTest)
#include "categories_test.moc"
