/*
 * Builds the JSON text of a stock page from product ids; an empty list gives an empty data array.
 */
#include "stock_fixture.h"

namespace stock_fixture {

QByteArray page(std::initializer_list<int> ids) {
    QByteArray rows;
    for (int id : ids) {
        if (!rows.isEmpty())
            rows += ',';
        // Both marks take the id, so names differ between rows.
        rows += QStringLiteral(R"({"id":%1,"name":"منتج %1","available_qty":"2","price":3.5})")
                    .arg(id)
                    .toUtf8();
    }
    return R"({"status":true,"data":[)" + rows + "]}";
}

} // namespace stock_fixture
