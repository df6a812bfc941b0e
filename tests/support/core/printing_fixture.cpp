#include "support/core/printing_fixture.h"

#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/document/print_service.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"

#include <QDir>
#include <cmath>

namespace printing {

PrintWorld::PrintWorld() {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("token-1"));
    backend.reply("PUT", QStringLiteral("v1/vendor/update-order-status"), 200,
                  R"({"message": "Order status updated"})");
}

PrintWorld::~PrintWorld() {
    board::signOut();
}

nlohmann::json orderJson(const char* patch) {
    nlohmann::json order = nlohmann::json::parse(R"({
        "id": 5, "order_code": "A-5", "order_amount": 150, "delivery_charge": 20,
        "created_at": "2024-05-01T14:05:00Z", "order_type": "delivery",
        "order_note": "الباب الخلفي", "active": 1, "cash_collected": 0,
        "customer": {"id": 3, "f_name": "Mona", "phone": "01001234567"},
        "address": {"address": "شارع 9، المعادي", "road": "12", "house": "3", "floor": "4",
                    "deliveryFee": 20},
        "delivery_man": {"id": 9, "f_name": "Sami", "phone": "01112223334"},
        "details": [
            {"id": 1, "price": 30, "quantity": 2, "notes": "بدون بصل",
             "variation": [{"label": "Large"}, {}], "food_details": {"id": 1, "name": "Burger"}},
            {"id": 2, "price": 15, "quantity": 1.5, "notes": "حار", "variation": [],
             "food_details": {"id": 2, "name": "Fries"}}
        ]})");
    order.merge_patch(nlohmann::json::parse(patch));
    return order;
}

Order order(const char* patch) {
    return Order::fromJson(pos::test::readable(orderJson(patch)));
}

CloseShiftModel shift() {
    return CloseShiftModel::fromJson(pos::test::parsed(R"({"total": 1200,
        "in_hand": "150.50", "settlement": 0, "admin_id": 1, "restaurant_id": 1,
        "vendor_id": 1, "total_order_amount": 1200, "total_delivery_amount": 0})"));
}

InventoryTransactionDetailModel detail(double cost, double quantity, const char* product,
                                       const char* unit, const char* value) {
    InventoryTransactionDetailModel line;
    line.cost = cost == std::trunc(cost) ? Number(qint64(cost)) : Number(cost);
    line.unitQty = quantity;
    MealModel meal;
    meal.name = QString::fromUtf8(product);
    line.product = meal;
    if (unit) {
        MasterCodeModel code;
        code.name = QString::fromUtf8(unit);
        code.value = QString::fromUtf8(value);
        line.unit = code;
    }
    return line;
}

InventoryTransactionModel purchase(const QString& type) {
    InventoryTransactionModel transaction;
    transaction.type = type;
    CustomerSearchModel supplier;
    supplier.fName = QStringLiteral("Supplier X");
    transaction.user = supplier;
    transaction.details = {detail(12, 2, "Flour", "Box", "12"), detail(7.5, 1, "Salt")};
    return transaction;
}

HomeController& ownerBoard(const QByteArray& configJson) {
    HomeController& home = board::openIdle(QString::fromUtf8(configJson));
    ProfileModel owner;
    owner.fName = QStringLiteral("Omar");
    owner.lName = QStringLiteral("Saleh");
    home.vendorProfile.set(owner);
    home.userType.set(1);
    return home;
}

HomeController& employeeBoard(const QByteArray& configJson) {
    HomeController& home = board::openIdle(QString::fromUtf8(configJson));
    board::signInEmployee(home, QStringLiteral("cashier"));
    return home;
}

bool failsToPrint(QCoro::Task<> print) {
    try {
        pos::test::await(std::move(print));
    } catch (const pos::PrintError&) {
        return true;
    }
    return false;
}

void settleBoard(pos::test::FakeBackend& backend) {
    if (!pos::test::waitForRequestsToEnd())
        qFatal("the board's requests did not end");
    backend.clearRequests();
}

QStringList texts(const pos::document::Page& page) {
    QStringList all;
    for (const auto& text : page.texts)
        all << text.text;
    return all;
}

const pos::document::PlacedText* find(const pos::document::Page& page, const QString& text) {
    for (const auto& placed : page.texts)
        if (placed.text == text)
            return &placed;
    return nullptr;
}

QStringList startingWith(const pos::document::Page& page, const QString& prefix) {
    QStringList found;
    for (const auto& placed : page.texts)
        if (placed.text.startsWith(prefix))
            found << placed.text;
    return found;
}

CaptureFolder::CaptureFolder() {
    pos::InstallationSettings settings = pos::installationSettings();
    settings.printCaptureDir = dir_.path();
    pos::setInstallationSettings(settings);
}

QStringList CaptureFolder::files() const {
    return QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace printing
