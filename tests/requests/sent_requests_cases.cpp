#include "sent_requests_cases.h"

#include "app/data/online/barcode_data_feature.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_customers.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_shift.h"
#include "app/data/online/data_parser_staff.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/data/online/products_remote_datasource.h"
#include "request_harness.h"

namespace {

using Call = pos::test::Call;

// Wraps a call of any result type; what it yields is not the point here.
template <class F> Call call(F make) {
    return [make]() -> QCoro::Task<> { co_await make(); };
}

const QString kReason = QStringLiteral("%D8%A7%D9%84%D9%85%D8%AD%D8%A7%D8%B3%D8%A8");

OrderPayment newPayment() {
    OrderPayment payment;
    payment.id = 3;
    payment.orderId = 42;
    payment.amount = Number(250.0);
    payment.paymentStatus = QStringLiteral("paid");
    payment.paymentMethod = QStringLiteral("cash");
    payment.date = QStringLiteral("2024-05-01");
    return payment;
}

ProfileModel newDeliveryMan() {
    ProfileModel profile;
    profile.fName = QStringLiteral("سعيد");
    profile.lName = QStringLiteral("علي");
    profile.phone = QStringLiteral("0100");
    profile.email = QStringLiteral("s@x.eg");
    profile.password = QStringLiteral("pw");
    return profile;
}

ProductDraft newProduct() {
    ProductDraft draft;
    AddOns cheese, olives;
    cheese.id = 3;
    olives.id = 5;
    draft.addOns = {cheese, olives};
    draft.barcode = QStringLiteral("111,222");
    draft.category.id = 2;
    draft.cost = Number(30.5);
    draft.isPos = true;
    draft.minWholeSaleQty = Number(6);
    draft.name = QStringLiteral("بيتزا");
    draft.price = Number(50.0);
    draft.qty = Number(10);
    MasterCodeModel piece;
    piece.id = 1;
    draft.unit = piece;
    draft.wholeSalePrice = Number(45);
    return draft;
}

ProductDraft existingProduct() {
    ProductDraft draft = newProduct();
    draft.id = 12;
    draft.addOns.clear();
    draft.isPos = false;
    draft.isInventory = true;
    draft.nameEn = QStringLiteral("Pizza");
    CategoryModel sub;
    sub.id = 7;
    draft.subCategory = sub;
    return draft;
}

std::vector<pos::test::Sent> orderCalls() {
    return {
        {"order details", call([] { return DataParser().getOrderDetails(42); }), "GET",
         "v1/vendor/order-details", "order_id=42"},
        {"order status",
         call([] { return DataParser().updateOrderStatus(42, "delivered"); }),
         "PUT",
         "v1/vendor/update-order-status",
         "",
         {},
         R"({"order_id":42,"status":"delivered","reason":null})"},
        {"cancel order", call([] { return DataParser().cancelOrder(42); }), "GET",
         "v1/vendor/pos/cancel-order", "order_id=42&reason=" + kReason.toLatin1()},
        {"collect cash",
         call([] {
             return DataParser().collectCash({4, 5});
         }),
         "POST",
         "v1/vendor/collect-cash",
         "",
         {"orders[]=4", "orders[]=5"}},
        {"collect no cash",
         call([] { return DataParser().collectCash({}); }),
         "POST",
         "v1/vendor/collect-cash",
         "",
         {}},
        {"free tables", call([] { return DataParser().getMasterData("dining_table", 1); }), "GET",
         "v1/vendor/pos/master-data", "key=dining_table&available=1"},
        {"waiters", call([] { return DataParser().getMasterData("waiter"); }), "GET",
         "v1/vendor/pos/master-data", "key=waiter&available"},
        {"payments",
         call([] { return DataParser().getOrderPayments("2024-05-01", "2024-05-31", {}, {}, {}); }),
         "GET", "v1/vendor/pos/scheduled-payments",
         "transaction_ref&user_id&order_id&from_date=2024-05-01&to_date=2024-05-31&is_paid"},
        {"payments of an order", call([] {
             return DataParser().getOrderPayments("2024-05-01", "2024-05-31", 42, "T 1", 9);
         }),
         "GET", "v1/vendor/pos/scheduled-payments",
         "transaction_ref=T%201&user_id=9&order_id=42&from_date=2024-05-01&to_date=2024-05-31&is_"
         "paid"},
        {"store payment",
         call([] { return DataParser().storeOrderPayment(newPayment()); }),
         "POST",
         "v1/vendor/pos/add-scheduled-payment",
         "",
         {"id=3", "order_id=42", "transaction_ref=", "amount=250.0", "payment_status=paid",
          "payment_method=cash", "date=2024-05-01", "admin_id=", "payment_id="}},
        {"logs", call([] { return DataParser().getLogs("17"); }), "GET", "v1/vendor/pos/logs",
         "order_id=17"},
        {"logs without order", call([] { return DataParser().getLogs(""); }), "GET",
         "v1/vendor/pos/logs", "order_id="},
        {"close shift",
         call([] { return DataParser().closeShift(Number(150.5)); }),
         "POST",
         "v1/vendor/pos/close-shift",
         "",
         {"in_hand=150.5"}},
        {"close shift whole",
         call([] { return DataParser().closeShift(Number(150)); }),
         "POST",
         "v1/vendor/pos/close-shift",
         "",
         {"in_hand=150"}},
    };
}

std::vector<pos::test::Sent> setupCalls() {
    return {
        {"category food", call([] { return DataParser().getCategoryFood(3, "", 2); }), "GET",
         "v1/vendor/product/products/3",
         "key&restaurant_id=2&barcoded&category_id=3&status&stock_intiated&page=1"},
        {"category food filtered", call([] {
             return DataParser().getCategoryFood(
                 3, "abc", {}, {.barcoded = 1, .isInventory = false, .isPos = true, .page = 2});
         }),
         "GET", "v1/vendor/product/products/3",
         "key=abc&restaurant_id&barcoded=1&category_id=3&status&stock_intiated&page=2&is_pos=1&"
         "is_inventory=0"},
        {"config", call([] { return DataParser().getConfig(); }), "GET", "v1/vendor/config/get",
         "restaurant_id"},
        {"branch config", call([] { return DataParser().getConfig(4); }), "GET",
         "v1/vendor/config/get", "restaurant_id=4"},
        {"employees", call([] { return DataParser().getEmployees(); }), "GET",
         "v1/vendor/vendor-employees", ""},
        {"branches", call([] { return DataParser().getRestaurants(); }), "GET",
         "v1/vendor/pos/restaurants", ""},
        {"zones", call([] { return DataParser().getZones(); }), "GET", "v1/vendor/zones/list", ""},
        {"customers", call([] { return DataParser().getCustomersSearch("01 2+"); }), "GET",
         "v1/vendor/pos/customers", "search=01%202%2B"},
        {"add customer",
         call([] { return DataParser().addCustomer("أحمد", "010"); }),
         "POST",
         "v1/vendor/pos/add-customer",
         "",
         {"name=أحمد", "phone=010"}},
        {"addresses", call([] { return DataParser().getCustomerAddresses(9); }), "GET",
         "v1/vendor/pos/customer-addresses", "user_id=9"},
        {"add address",
         call([] {
             return DataParser().addCustomerAddress("شارع 9", "Ali", "010", "011", 25.5, "2", "7",
                                                    {}, "r", 9);
         }),
         "POST",
         "v1/vendor/pos/add-customer-address",
         "",
         {"id=", "user_id=9", "contact_person_number=010", "otherPhone=011", "address= , شارع 9",
          "lat=", "lng=", "contact_person_name=Ali", "floor=2", "road=r", "house=7",
          "deliveryFee=25.5"}},
        {"edit address",
         call([] {
             return DataParser().addCustomerAddress("شارع 9", "Ali", "010", "", 30, "", "", "مول",
                                                    "", 9, {.id = 4, .lat = 30.05, .lng = 31.2});
         }),
         "POST",
         "v1/vendor/pos/add-customer-address",
         "",
         {"id=4", "user_id=9", "contact_person_number=010", "otherPhone=", "address=مول , شارع 9",
          "lat=30.05", "lng=31.2", "contact_person_name=Ali",
          "floor=", "road=", "house=", "deliveryFee=30.0"}},
        {"delete address", call([] { return DataParser().deleteCustomerAddress(5); }), "GET",
         "v1/vendor/pos/delete-address", "id=5"},
    };
}

std::vector<pos::test::Sent> catalogueCalls() {
    using Inventory = InventoryRemoteDatasource;
    return {
        {"categories", call([] { return CategoryRemoteDatasource().getCategories(); }), "GET",
         "v1/vendor/categories", "parent_id&key"},
        {"categories filtered", call([] {
             return CategoryRemoteDatasource().getCategories(
                 {.isInventory = false, .isPos = true, .key = "a b", .parentId = 2});
         }),
         "GET", "v1/vendor/categories", "parent_id=2&key=a%20b&is_pos=1&is_inventory=0"},
        {"sub-categories", call([] { return CategoryRemoteDatasource().getSubCategories(2); }),
         "GET", "v1/vendor/categories", "parent_id=2"},
        {"delete category", call([] { return CategoryRemoteDatasource().deleteCategory(8); }),
         "DELETE", "v1/vendor/categories/8"},
        {"units",
         call([] { return Inventory().getMasterData(MasterDataKeys::units, {.active = 1}); }),
         "GET", "v1/vendor/master/get", "type=unit&key&code&active=1&parent_id"},
        {"store unit",
         call([] { return Inventory().storeMasterData("K", "unit", "كيلو", 0, "1"); }),
         "POST",
         "v1/vendor/master/store",
         "",
         {"id=", "name=كيلو", "code=K", "value=1", "key=unit", "parent_id=0"}},
        {"unit status",
         call([] { return Inventory().updateMasterCodeStatus(5, 0); }),
         "PUT",
         "v1/vendor/master/change-status/5",
         "",
         {},
         R"({"active":0})"},
        {"delete unit", call([] { return Inventory().deleteUnit(5); }), "DELETE",
         "v1/vendor/master/delete/5"},
        {"transactions", call([] {
             return Inventory().getInventoryTransactions(
                 {.fromDate = QDate(2024, 5, 1), .type = QStringLiteral("ADD")});
         }),
         "GET", "v1/vendor/inventory/list",
         "Type=ADD&fromDate=2024-05-01&toDate&Customer_Code&CustomerType_Code&stock_id"},
        {"one transaction", call([] { return Inventory().getOneInventoryTransaction(6); }), "GET",
         "v1/vendor/inventory/show/6"},
        {"cancel transaction", call([] { return Inventory().deleteInventoryTransaction(6); }),
         "DELETE", "v1/vendor/inventory/cancel/6"},
        {"stock", call([] { return Inventory().getInventoryStock(); }), "GET",
         "v1/vendor/inventory/stock", "restaurant_id&category_id&key&page=1&order_by_qty=false"},
        {"product movements",
         call([] { return Inventory().getProductTransactionDetails("2024-05-01", 3, {}); }), "GET",
         "v1/vendor/inventory/product-transactions", "product_id=3&from_date=2024-05-01&to_date"},
    };
}

std::vector<pos::test::Sent> productCalls() {
    using Products = ProductsRemoteDatasource;
    using Men = DeliveryMenRemoteDataSource;
    return {
        {"add-ons", call([] { return Products().getAddOns(); }), "GET", "v1/vendor/addons"},
        {"new add-on",
         call([] { return Products().storeAddons({}, "جبنة", Number(5.0)); }),
         "POST",
         "v1/vendor/addons",
         "",
         {"name=جبنة", "price=5.0"}},
        {"change add-on",
         call([] { return Products().storeAddons(4, "x", Number(5)); }),
         "PUT",
         "v1/vendor/addons/4",
         "",
         {},
         R"({"name":"x","price":5})"},
        {"delete add-on", call([] { return Products().deleteAddons(4); }), "DELETE",
         "v1/vendor/addons/4"},
        {"add-on status",
         call([] { return Products().updateAddonsStatus(4, 1); }),
         "POST",
         "v1/vendor/addons/4/status",
         "",
         {"status=1"}},
        {"new product",
         call([] { return Products().storeProduct(newProduct()); }),
         "POST",
         "v1/vendor/product/store",
         "",
         {"id=",
          "pos_product=1",
          "inventory_product=0",
          "description=",
          "category_id=2",
          "sub_category_id=",
          "addon_ids=3, 5",
          "options=[]",
          R"(translations=[{"value":"بيتزا","locale":"ar"},{"value":"","locale":"en"}])",
          "veg=0",
          "restaurant_id=1",
          "price=50.0",
          "discount=0",
          "image=",
          "unit_id=1",
          "sub_unit_id=",
          "is_pos=1",
          "is_inventory=0",
          "qty=10",
          "barcode=111,222",
          "whole_sale_price=45",
          "whole_sale_qty=6",
          "cost=30.5"}},
        {"existing product",
         call([] { return Products().storeProduct(existingProduct()); }),
         "PUT",
         "v1/vendor/product/update",
         "",
         {},
         R"({"id":12,"pos_product":0,"inventory_product":1,"description":null,"category_id":2,)"
         R"("sub_category_id":7,"addon_ids":"","options":"[]","translations":"[{\"value\":)"
         R"(\"بيتزا\",\"locale\":\"ar\"},{\"value\":\"Pizza\",\"locale\":\"en\"}]","veg":0,)"
         R"("restaurant_id":1,"price":50.0,"discount":0,"image":null,"unit_id":1,)"
         R"("sub_unit_id":null,"is_pos":0,"is_inventory":1,"qty":10,"barcode":"111,222",)"
         R"("whole_sale_price":45,"whole_sale_qty":6,"cost":30.5})"},
        {"price",
         call([] { return Products().updatePrice(7, {}, Number(12.5), {}, {}); }),
         "PUT",
         "v1/vendor/product/change-price",
         "",
         {},
         R"({"id":7,"price":12.5,"whole_sale_qty":null,"whole_sale_price":null,"qty":null})"},
        {"product status", call([] { return Products().updateStatus(7, true); }), "GET",
         "v1/vendor/product/status", "id=7&status=1"},
        {"delete product",
         call([] { return Products().deleteProduct(7); }),
         "DELETE",
         "v1/vendor/product/delete",
         "",
         {},
         R"({"id":7})"},
        {"delivery men", call([] { return Men().getDeliveryMen(); }), "GET",
         "v1/vendor/pos/deliveryMen", "active&status"},
        {"active delivery men", call([] { return Men().getDeliveryMen({.active = 1}); }), "GET",
         "v1/vendor/pos/deliveryMen", "active=1&status"},
        {"store delivery man",
         call([] { return Men().store(newDeliveryMan()); }),
         "POST",
         "v1/vendor/delivery-man/store",
         "",
         {"id=", "f_name=سعيد", "l_name=علي", "phone=0100", "email=s@x.eg", "password=pw",
          "employee_role_id="}},
        {"delivery man password",
         call([] { return Men().resetPassword(3, "s3cret"); }),
         "PUT",
         "v1/vendor/delivery-man/change-password",
         "",
         {},
         R"({"id":3,"nPassword":"s3cret"})"},
        {"activate delivery man", call([] { return Men().activateDelivery(3); }), "GET",
         "v1/vendor/pos/activate-delivery", "delivery_man_id=3"},
        {"barcode lookup", call([] { return BarcodeDataFeature().getBarcodedItem("6221", 2); }),
         "GET", "v1/categories/barcode-product", "barcode=6221&restaurant_id=2"},
        {"add barcode",
         call([] { return BarcodeDataFeature().addBarCode("6221", 9, 2); }),
         "POST",
         "v1/categories/add-barcode-product",
         "",
         {"barcode=6221", "restaurant_id=2", "food_id=9"}},
        {"remove barcode", call([] { return BarcodeDataFeature().removeBarcode(9); }), "GET",
         "v1/categories/remove-barcode-product", "product_id=9"},
    };
}

} // namespace

std::vector<pos::test::Sent> pos::test::everyCall() {
    std::vector<Sent> all = orderCalls();
    for (auto group : {setupCalls(), catalogueCalls(), productCalls()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}
