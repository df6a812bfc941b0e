#include "app/data/online/api_request.h"
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/available_delivery_men.h"
#include "app/modules/home/widgets/board_filters.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/board_paths.h"
#include "support/core/fake_backend.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

HomeController& openBoard() {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<HomeBinding>(), {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    auto& home = *pos::Registry::find<HomeController>();
    home.vendorProfile.set(ProfileModel{});
    home.userType.set(1);
    return home;
}

QStringList entries(pos::MenuPicker* picker) {
    QStringList texts;
    for (const QAction* action : picker->openMenu()->actions())
        texts << action->text();
    picker->menu()->close();
    return texts;
}

void choose(pos::MenuPicker* picker, int index) {
    picker->openMenu()->actions().at(index)->trigger();
    QCoreApplication::processEvents();
}

MasterData record(qint64 id, const OptText& name) {
    MasterData data;
    data.id = id;
    data.name = name;
    return data;
}

} // namespace

// The pickers over a board whose profile the back-end does not serve, so that the only orders
// requests are the reloads the pickers start.
class BoardFiltersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        backend_ = std::make_unique<pos::test::FakeBackend>();
        backend_->useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
    }

    void cleanup() {
        pos::RouteStack::instance().clear();
        QVERIFY(pos::test::waitForRequestsToEnd());
        ApiRequest::resetClients();
        backend_.reset();
    }

    void statusPicker() {
        HomeController& home = openBoard();
        std::unique_ptr<pos::MenuPicker> picker(orderTypeFilter(home));
        QCOMPARE(picker->text(), QStringLiteral("اختر حالة الطلب"));
        QCOMPARE(entries(picker.get()).first(), QStringLiteral("اختر حالة الطلب"));
        QCOMPARE(entries(picker.get()).at(2), QStringLiteral("مؤكد"));

        choose(picker.get(), 2);
        QCOMPARE(home.selectedStatus(), std::optional<QString>(QStringLiteral("confirmed")));
        QCOMPARE(picker->text(), QStringLiteral("مؤكد"));
        QTRY_COMPARE(reloads(), 1);
        choose(picker.get(), 0);
        QCOMPARE(home.selectedStatus(), std::nullopt);
        QCOMPARE(picker->text(), QStringLiteral("اختر حالة الطلب"));
        QTRY_COMPARE(reloads(), 2);

        home.selectedStatus.set(QStringLiteral("on_the_way"));
        QCOMPARE(picker->text(), QStringLiteral("اختر الحالة"));
    }

    void typePickerAndTheTableFilters() {
        HomeController& home = openBoard();
        std::unique_ptr<pos::MenuPicker> picker(statusFilter(home));
        QCOMPARE(picker->text(), QStringLiteral("اختر نوع الطلب"));
        QCOMPARE(entries(picker.get()),
                 QStringList({"اختر نوع الطلب", "صالة", "تيك اواي", "توصيل"}));
        QVERIFY(!boardShowsTableFilters(home));

        choose(picker.get(), 1);
        QCOMPARE(home.selectedOrderType(), std::optional<QString>(QStringLiteral("pos")));
        QCOMPARE(picker->text(), QStringLiteral("صالة"));
        QVERIFY(boardShowsTableFilters(home));
        choose(picker.get(), 2);
        QVERIFY(!boardShowsTableFilters(home));
        QTRY_COMPARE(reloads(), 2);

        // In market mode the dine-in type is not offered and the table filters never show.
        home.config = ConfigModel{};
        home.config->isRestaurant = false;
        home.selectedOrderType.set(QStringLiteral("pos"));
        QVERIFY(!boardShowsTableFilters(home));
        QVERIFY(!entries(picker.get()).contains(QStringLiteral("صالة")));
    }

    void waiterAndTablePickers() {
        HomeController& home = openBoard();
        home.waiters.set({record(9, QStringLiteral("سامي")), record(10, std::nullopt)});
        home.occupiedTables.set({record(4, QStringLiteral("طاولة 4"))});
        std::unique_ptr<pos::MenuPicker> waiter(waiterFilter(home));
        std::unique_ptr<pos::MenuPicker> table(tableFilter(home));
        QCOMPARE(waiter->text(), QStringLiteral("اختر العامل"));
        QCOMPARE(table->text(), QStringLiteral("اختر الطاولة"));
        QCOMPARE(entries(waiter.get()), QStringList({"الكل", "سامي", ""}));
        QCOMPARE(entries(table.get()), QStringList({"الكل", "طاولة 4"}));

        choose(waiter.get(), 1);
        QCOMPARE(home.selectedWaiter()->id, OptInt(9));
        QCOMPARE(waiter->text(), QStringLiteral("سامي"));
        choose(waiter.get(), 2); // a waiter without a name
        QCOMPARE(home.selectedWaiter()->id, OptInt(10));
        QCOMPARE(waiter->text(), QStringLiteral("اختر العامل"));
        choose(waiter.get(), 0); // "الكل": a record without id
        QVERIFY(home.selectedWaiter().has_value());
        QCOMPARE(home.selectedWaiter()->id, OptInt());
        QCOMPARE(waiter->text(), QStringLiteral("اختر العامل"));

        choose(table.get(), 1);
        QCOMPARE(home.selectedTable()->id, OptInt(4));
        QCOMPARE(table->text(), QStringLiteral("طاولة 4"));
        QTRY_COMPARE(reloads(), 4);
    }

    void deliveryMenPanel() {
        HomeController& home = openBoard();
        QWidget strip;
        auto* panel = new availableDeliveryMen(home, &strip);
        strip.show();
        QVERIFY(!panel->isVisible());

        DeliveryMenModel first;
        first.fName = QStringLiteral("كريم");
        first.lName = QStringLiteral("سعيد");
        DeliveryMenModel second;
        second.fName = QStringLiteral("هاني");
        home.deliveryMen.set({first, second});
        QVERIFY(panel->isVisible());
        QStringList chips;
        for (const QLabel* chip : panel->findChildren<QLabel*>(QStringLiteral("deliveryManChip")))
            chips << chip->text();
        QCOMPARE(chips, QStringList({"كريم سعيد", "هاني "}));

        home.deliveryMen.set({});
        QVERIFY(!panel->isVisible());
    }

private:
    // The board's reloads so far.
    int reloads() const {
        int count = 0;
        for (const auto& request : backend_->requests())
            count += request.path == board_paths::kOrders ? 1 : 0;
        return count;
    }

    std::unique_ptr<pos::test::FakeBackend> backend_;
};

POS_TEST(BoardFiltersTest)

#include "board_filters_test.moc"
