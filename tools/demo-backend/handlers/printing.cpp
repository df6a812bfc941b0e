#include "handlers/order_forms.h"

#include <QFile>

// What printing asks of the back office besides the API: the vendor's logo, which the client
// receipt fetches without the API's headers, and the invoice page the narrow board opens in the
// browser.
namespace {

using demo::json;
using pos::http::HttpResponse;

HttpResponse logo(DemoState&, const DemoRequest&) {
    QFile file(QStringLiteral(":/demo/logo.png"));
    if (!file.open(QIODevice::ReadOnly))
        return demo::refused(404, QStringLiteral("no logo"));
    return {200, "image/png", file.readAll()};
}

QString escaped(const json& value) {
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                         : value.is_null() ? QString()
                                           : QString::fromStdString(value.dump());
    return text.toHtmlEscaped();
}

HttpResponse invoice(DemoState& state, const DemoRequest& request) {
    const std::optional<qint64> id = demo::integer(request.query(QStringLiteral("order_id")));
    const json* order = id ? demo::findById(demo::table(state, "orders"), *id) : nullptr;
    if (!order)
        return {
            404, "text/html; charset=utf-8",
            QStringLiteral("<!doctype html><html lang=\"ar\" dir=\"rtl\"><meta charset=\"utf-8\">"
                           "<p>الطلب غير موجود</p></html>")
                .toUtf8()};
    const json form = demo::detailForm(state, *order);
    QString rows;
    for (const json& line : form["details"]) {
        const json& product = line["food_details"];
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(escaped(product.is_object() ? product.value("name", json()) : json()),
                         escaped(line["quantity"]), escaped(line["price"]));
    }
    const QString page =
        QStringLiteral("<!doctype html><html lang=\"ar\" dir=\"rtl\"><meta charset=\"utf-8\">"
                       "<title>فاتورة %1</title><h1>فاتورة الطلب %1</h1><p>%2</p>"
                       "<table border=\"1\"><tr><th>الصنف</th><th>العدد</th><th>الاجمالي</th></tr>"
                       "%3</table><p>صافي القيمة: %4</p></html>")
            .arg(escaped(form["order_code"]), escaped(form["created_at"]), rows,
                 escaped(form["order_amount"]));
    return {200, "text/html; charset=utf-8", page.toUtf8()};
}

} // namespace

DEMO_ROUTE("GET", "demo/logo.png", false, logo)
DEMO_ROUTE("GET", "/invoice", false, invoice)
