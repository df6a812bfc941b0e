#pragma once

#include "support/core/fake_backend.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The back-end answers the transaction screens read, as raw JSON text.
namespace transactions {

inline const QString kMasterPath = QStringLiteral("v1/vendor/master/get");
inline const QString kListPath = QStringLiteral("v1/vendor/inventory/list");
inline const QString kStorePath = QStringLiteral("v1/vendor/inventory/store");
inline const QString kBranchesPath = QStringLiteral("v1/vendor/pos/restaurants");

// Transaction 15 ("T-1", print number "55", supplier "مورد", one line of 2 "سكر") and
// transaction 16 without "details".
inline const QByteArray kListReply = R"({"status":true,"data":[
  {"id":15,"Code":"T-1","PrintName":"55","Date":"2024-03-05",
   "user":{"id":3,"text":"مورد","f_name":"مورد"},
   "details":[{"UnitQty":"2","product":{"id":11,"name":"سكر"}}]},
  {"id":16,"Code":"T-2","PrintName":"56","Date":"2024-03-06","Type":"ADD"}]})";

// Stores 4 and 9, client type 6, unit 3 (a box of 12), and branch 2 whose materials store is 4.
inline const QByteArray kStoresReply =
    R"({"status":true,"data":[{"id":4,"code":"S4","name":"المخزن الرئيسي","active":1,"parent_id":0,"value":"1"},
                              {"id":9,"code":"S9","name":"مخزن آخر","active":1,"parent_id":0,"value":"1"}]})";
inline const QByteArray kClientTypesReply =
    R"({"status":true,"data":[{"id":6,"code":"C6","name":"جملة","active":1,"parent_id":0,"value":"1"}]})";
inline const QByteArray kUnitsReply =
    R"({"status":true,"data":[{"id":3,"code":"U3","name":"كرتونة","active":1,"parent_id":1,"value":"12"}]})";
inline const QByteArray kBranchesReply = R"({"data":[{"id":2,"name":"الفرع","stock_id":4}]})";

// Sugar, product 11, sold by the box of unit 3 at a cost of 120.
inline const QByteArray kSugar = R"({"id":11,"name":"سكر","unit_id":3,"cost":120.0})";

// Scripts the four lists of the new-transaction form and the two of the list's filters.
inline void serveLists(pos::test::FakeBackend& backend) {
    backend.setDefaultReply({200, R"({"status":true,"data":[]})"});
    backend.reply("GET", kBranchesPath, 200, kBranchesReply);
}

// Every request as "METHOD path?query", in order.
QStringList sent(const pos::test::FakeBackend& backend);

} // namespace transactions
