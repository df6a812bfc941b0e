/*
 * Tests the menu side of the till on its real page, against a backend whose replies can be delayed
 * or made to fail. A tap, a typed key or a change of branch goes through the widgets, and the
 * requests sent, the products listed and the controller's state are then compared. Delays decide
 * the order of events: they let an old search answer after a newer one, keep an order on its way
 * while buttons are checked, and bring a reply after its page is gone. The window's width chooses
 * between the wide and narrow forms, so widgets are looked up again after a resize.
 */
#include "app/core/widgets/tight_text.h"
#include "app/modules/new_order/widgets/client_cart.h"
#include "app/modules/new_order/widgets/menue.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/sent_lines.h"
#include "support/core/test_registry.h"
#include "support/ui/typing.h"
#include "till_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using till::TillScreen;
using till::TillWorld;

namespace {

// The number that ends the path is the category: 0 for searches, 8 for the second category below.
const QString kMenuProducts0 = QStringLiteral("v1/vendor/product/products/0");
const QString kMenuProducts8 = QStringLiteral("v1/vendor/product/products/8");

void menuTap(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Hidden tiles are skipped, so a tile that is no longer shown cannot be taken for the current one.
// Returns null when the row has no visible tile; menuTap does not check for that.
QWidget* menuTile(QWidget* root, int row) {
    for (QWidget* tile : root->findChildren<QWidget*>(QStringLiteral("categoryTile")))
        if (tile->isVisible() && tile->property("categoryRow").toInt() == row)
            return tile;
    return nullptr;
}

// Reads the names from the list's model, so rows scrolled out of sight count too.
QStringList menuNames(QListView* list) {
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

// A line of one unit at 20. The name is placed in the JSON text as it is, so it must hold no
// quotes or backslashes.
CartLine menuLine(const char* name) {
    return std::make_shared<SelectedMealModel>(
        TillWorld::meal((std::string(R"({"name": ")") + name + "\"}").c_str()), Number(1), 20.0,
        std::nullopt, std::vector<AddOns>{}, std::vector<std::optional<Values>>{}, std::nullopt);
}

} // namespace

// The menu: categories and sub-categories, the search whose latest load wins, the branch, the
// narrow forms, and a screen left while its load is on the way.
class TillMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillScreen> screen_;

private Q_SLOTS:
    void init() {
        screen_ = std::make_unique<TillScreen>();
        auto& backend = screen_->world.backend;
        // The main list and the sub-categories share this path. The single reply below answers the
        // first request with two categories, and the standing one then says that there are no
        // sub-categories.
        backend.reply("GET", till::kCategories, 200, "[]");
        backend.replyOnce("GET", till::kCategories,
                          {200, R"([{"id": 7, "name": "مشويات"}, {"id": 8, "name": "حلويات"}])"});
        backend.reply("GET", kMenuProducts8, 200, R"([{"id": 81, "name": "كنافة", "price": 30}])");
    }
    void cleanup() { screen_.reset(); }

    // A category without sub-categories; a tap loads the other one's; a search loads category 0
    // keystroke by keystroke, and only the newest reply fills the grid.
    void categoriesAndSearch() {
        PosView& view = screen_->open();
        NewOrderController& till = screen_->till();
        // The branch is fixed here so that the product requests below carry restaurant_id=3.
        till.selectedRestaurant.set(
            RestaurantModel{.id = 3, .name = {}, .stockId = {}, .damageStockId = {}});
        // The first category is chosen on opening.
        QVERIFY(menuTile(&view, 0)->property("chosen").toBool());
        QVERIFY(!menuTile(&view, 1)->property("chosen").toBool());
        QCOMPARE(screen_->text(QStringLiteral("noSubCategories")),
                 QStringLiteral("لا يوجد فئات فرعية"));

        menuTap(menuTile(&view, 1));
        QVERIFY(TillWorld::settle());
        // One tap sends two requests: the sub-categories of 8, then the first page of its
        // products.
        QCOMPARE(pos::test::sentLines(screen_->world.backend),
                 (QStringList{"GET v1/vendor/categories?parent_id=8",
                              "GET v1/vendor/product/products/8?key&restaurant_id=3&barcoded&"
                              "category_id=8&status=1&stock_intiated&page=1"}));
        QTRY_VERIFY(menuTile(&view, 1) && menuTile(&view, 1)->property("chosen").toBool());
        auto* list = screen_->find<QListView>(QStringLiteral("meals"));
        QCOMPARE(menuNames(list), QStringList{"كنافة"});

        screen_->world.backend.clearRequests();
        auto& backend = screen_->world.backend;
        // The first search is answered late and the second at once, so the old result arrives
        // last. If it were not dropped, the grid would end with the old name.
        backend.replyOnce("GET", kMenuProducts0,
                          {200, R"([{"id": 91, "name": "كباب قديم"}])", "application/json", 400});
        backend.replyOnce("GET", kMenuProducts0,
                          {200, R"([{"id": 92, "name": "كباب"}])", "application/json", 0});
        auto* search = screen_->find<QLineEdit>(QStringLiteral("mealSearch"));
        // Typed one letter at a time, so that each sends a search of its own.
        pos::test::typeText(search, QStringLiteral("ك"));
        pos::test::typeText(search, QStringLiteral("ب"));
        QVERIFY(TillWorld::settle());
        const auto searches = backend.requestsTo(kMenuProducts0);
        QCOMPARE(searches.size(), size_t(2));
        // The key is sent as percent-encoded UTF-8: the first letter is %D9%83, and the second
        // adds %D8%A8.
        QVERIFY(searches[0].rawQuery.startsWith("key=%D9%83&restaurant_id=3&"));
        QVERIFY(searches[1].rawQuery.startsWith("key=%D9%83%D8%A8&restaurant_id=3&"));
        QCOMPARE(menuNames(list), QStringList{"كباب"});
        QVERIFY(!till.isMealsLoading());
        // Searching loads category 0 but leaves the mark on the tile chosen before.
        QVERIFY(menuTile(&view, 1)->property("chosen").toBool());

        // A tap forgets the search key, the field keeps its text.
        backend.clearRequests();
        menuTap(menuTile(&view, 1));
        QVERIFY(TillWorld::settle());
        // The bare "key" means an empty search, although the field still shows its text.
        QVERIFY(backend.requestsTo(kMenuProducts8).front().rawQuery.startsWith("key&"));
        QCOMPARE(search->text(), QStringLiteral("كب"));
    }

    // A failed newest load ends the waiting and keeps the products shown; typed, it tells only
    // the log, so the keys that follow stay in the field.
    void failedSearchKeepsTheProducts() {
        screen_->open();
        NewOrderController& till = screen_->till();
        // Puts one known product on the grid, so that the failed load has something to keep.
        till.meals.set({TillWorld::meal()});
        screen_->world.backend.reply("GET", kMenuProducts0, 500, "{}");
        pos::test::typeText(screen_->find<QLineEdit>(QStringLiteral("mealSearch")),
                            QStringLiteral("x"));
        QVERIFY(TillWorld::settle());
        QVERIFY(!till.isMealsLoading());
        QCOMPARE(till.meals().size(), size_t(1));
        // An alert would take the focus from the field in the middle of typing.
        QVERIFY(screen_->world.dialogs.alerts.isEmpty());
        QVERIFY(screen_->find<QListView>(QStringLiteral("meals")));
    }

    // Only the call centre (and the owner) may change the branch; a wide change reloads the
    // catalogue for it, a narrow one loads nothing.
    void branches() {
        screen_->open(QStringLiteral("cashier"));
        QVERIFY(!screen_->find<QComboBox>(QStringLiteral("branch"))->isEnabled());
        // The cashier's screen is destroyed before the owner's is made, so the two never exist
        // together. init() must then be called by hand, since Qt Test runs it only once for this
        // function.
        screen_.reset();
        init();

        screen_->open(QStringLiteral("owner"));
        auto* branch = screen_->find<QComboBox>(QStringLiteral("branch"));
        QVERIFY(branch->isEnabled());
        QCOMPARE(branch->currentText(), QStringLiteral("North"));
        // The new branch offers only category 8, so that is the one whose sub-categories and
        // products are loaded after the change.
        screen_->world.backend.replyOnce("GET", till::kCategories,
                                         {200, R"([{"id": 8, "name": "حلويات"}])"});
        branch->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it.
        Q_EMIT branch->activated(1);
        QVERIFY(TillWorld::settle());
        QStringList sent = pos::test::sentLines(screen_->world.backend);
        // The catalogue's loads may go out in any order, so the lines are sorted before they are
        // compared.
        sent.sort();
        QCOMPARE(sent, (QStringList{
                           "GET v1/vendor/categories?parent_id&key&is_pos=1",
                           "GET v1/vendor/categories?parent_id=8",
                           "GET v1/vendor/master/get?type=unit&key&code&active=1&parent_id",
                           "GET v1/vendor/product/products/8?key&restaurant_id=3&barcoded&"
                           "category_id=8&status=1&stock_intiated&page=1",
                           "GET v1/vendor/zones/list",
                       }));
        QCOMPARE(screen_->till().selectedRestaurant()->id, OptInt(3));

        screen_->world.backend.clearRequests();
        screen_->app.window().resize(650, 800);
        QTRY_VERIFY(screen_->view().isNarrow());
        // The narrow form has its own branch box, and the old pointer must not be used after the
        // swap.
        branch = screen_->find<QComboBox>(QStringLiteral("branch"));
        branch->setCurrentIndex(0);
        Q_EMIT branch->activated(0);
        QVERIFY(TillWorld::settle());
        QVERIFY(screen_->world.backend.requests().empty());
        // The choice is still taken although nothing is loaded: the branch goes from 3 back to 2.
        QCOMPARE(screen_->till().selectedRestaurant()->id, OptInt(2));
    }

    // Crossing 700 swaps the forms with the same lines; the table chips are in the drawer; while
    // the order is on its way no line can change.
    void narrowWindowAndSending() {
        screen_->open();
        NewOrderController& till = screen_->till();
        till.orderType.set(OrderTypes::pos);
        till.selectedTable.set(till.tables().front());
        till.selectedWaiter.set(till.waiters().front());
        till.cart.setRows({menuLine("A"), menuLine("B"), menuLine("C")});
        QVERIFY(screen_->view().findChild<menue*>());
        screen_->app.window().resize(650, 800);
        // 650 is below the limit of 700. The forms are swapped while events run, hence the
        // repeated checks.
        QTRY_VERIFY(screen_->view().isNarrow());
        QTRY_VERIFY(!screen_->view().findChild<menue*>("menue"));
        auto* narrow = screen_->view().findChild<ClientCartMobile*>();
        QVERIFY(narrow && screen_->view().findChild<MenueMobile*>());
        // The three lines set in the wide form must all appear in the narrow one.
        QCOMPARE(narrow->findChildren<pos::TightText*>(QStringLiteral("lineName")).size(), 3);
        auto* drawer = screen_->view().findChild<clientCart*>(QStringLiteral("clientCart"));
        QVERIFY(drawer);
        QVERIFY(!narrow->findChild<QWidget*>(QStringLiteral("tableChips")));
        QVERIFY(drawer->findChild<QWidget*>(QStringLiteral("optionsArrow")));
        // The button was just checked to exist, so the result can be used directly.
        static_cast<QPushButton*>(drawer->findChild<QWidget*>(QStringLiteral("optionsArrow")))
            ->click();
        // Delivers the events queued by the click, so the opened options are built before the
        // chips are looked up.
        QCoreApplication::sendPostedEvents();
        QVERIFY(drawer->findChild<QWidget*>(QStringLiteral("tableChips")));

        // The late reply keeps the order on its way while the buttons are checked.
        screen_->world.backend.reply("POST", till::kPlaceOrder,
                                     {200, R"({"order_id": 1203})", "application/json", 400});
        QVERIFY(screen_->click(QStringLiteral("confirmOrder"), narrow));
        QTRY_VERIFY(till.isLoading());
        // Each of these would change the lines after the order had been sent. The name is given as
        // the failure message, to tell which button was still enabled.
        for (const char* name : {"linePlus", "lineMinus", "removeLine", "clearCart"})
            QVERIFY2(!screen_->find<QPushButton>(QString::fromLatin1(name), narrow)->isEnabled(),
                     name);
        QVERIFY(!screen_->find<QListView>(QStringLiteral("meals"))->isEnabled());
        // A second press is ignored.
        QVERIFY(screen_->click(QStringLiteral("confirmOrder"), narrow));
        QVERIFY(TillWorld::settle());
        // Two presses, one order sent.
        QCOMPARE(screen_->world.backend.requestsTo(till::kPlaceOrder).size(), size_t(1));
    }

    // The till left from the page while a product load is on its way; its reply comes later.
    void leftWhileLoading() {
        PosView& view = screen_->open();
        // This replaces the quick reply from init() with a delayed one, which leaves time to go
        // back twice before it comes.
        screen_->world.backend.reply("GET", kMenuProducts8,
                                     {200, R"([{"id": 81}])", "application/json", 300});
        menuTap(menuTile(&view, 1));
        // Makes sure that the load has begun; leaving earlier would not test a reply that outlives
        // the page.
        QTRY_VERIFY(screen_->till().isMealsLoading());
        // The first step back leaves the menu page, the second the customer step under it.
        pos::RouteStack::instance().back();
        pos::RouteStack::instance().back();
        QTRY_VERIFY(!TillWorld::routes().contains(QStringLiteral("/new-order")));
        // The reply must really arrive after the till has closed, and settling then lets its
        // handling run to the end.
        QVERIFY(screen_->world.backend.waitUntilAnswered());
        QVERIFY(TillWorld::settle());
    }
};

POS_TEST(TillMenuTest)

#include "till_menu_test.moc"
