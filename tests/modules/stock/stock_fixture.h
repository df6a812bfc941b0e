#pragma once

#include <QByteArray>
#include <QString>

// The back-end answers the stock list reads, as raw JSON text.
namespace stock_fixture {

inline const QString kStockPath = QStringLiteral("v1/vendor/inventory/stock");
inline const QString kBranchesPath = QStringLiteral("v1/vendor/pos/restaurants");
inline const QString kCategoriesPath = QStringLiteral("v1/vendor/categories");

inline const QByteArray kBranchesReply =
    R"({"data":[{"id":5,"name":"الفرع الأول"},{"id":6,"name":"الفرع الثاني"}]})";
inline const QByteArray kCategoriesReply = R"([{"id":4,"name":"بقالة"},{"id":8,"name":"مشروبات"}])";

// A page of the products with these ids, each 2 in stock at 3.5.
QByteArray page(std::initializer_list<int> ids);

} // namespace stock_fixture
