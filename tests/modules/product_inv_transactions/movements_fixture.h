#pragma once

#include <QByteArray>
#include <QString>

// The back-end answers the product movements screen reads, as raw JSON text.
namespace movements_fixture {

inline const QString kMovementsPath = QStringLiteral("v1/vendor/inventory/product-transactions");

// Sugar, product 42, 10 on hand at a cost of 2 and no price; two sales lines of one day (order 77
// at 14:05 for 30, order 78 for 12.5), a damage movement "T-9" of transaction 15 that left 6 and
// a movement without a header that left 5.5; the totals as numbers, a text and a null.
inline const QByteArray kDetail = R"({"status":true,"data":{
  "product":{"id":42,"name":"سكر","cost":2,"available_qty":"10","whole_sale_price":1.5},
  "stock":[{"UnitQty":"2","Qty_Start":"4","Qty_Added":"2","Qty_Issued":"0","Qty_End":"6",
            "product":{"id":42,"name":"سكر"},
            "unit":{"id":3,"code":"U3","name":"كيلو","active":1,"parent_id":1,"value":"1"},
            "head":{"id":15,"Code":"T-9","Type":"DAMAGE","Date":"2024-03-04"}},
           {"UnitQty":"1","Qty_End":"5.5"}],
  "sales":[{"order_id":77,"created_at":"2024-03-05T14:05:00","quantity":2,"price":"30"},
           {"order_id":78,"created_at":"2024-03-05T18:00:00","quantity":1,"price":12.5}],
  "total_sales":42.5,"period_sales":"12","today_sales":null}})";

// The same product with no lines, and a price of 7.5 but no cost.
inline const QByteArray kEmpty = R"({"status":true,"data":{
  "product":{"id":42,"name":"سكر","price":7.5,"available_qty":"4"},
  "stock":[],"sales":[],"total_sales":0,"period_sales":0,"today_sales":0}})";

} // namespace movements_fixture
