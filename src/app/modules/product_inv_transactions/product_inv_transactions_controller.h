#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/inventory/product_detail_model.h"
#include "platform/core/observable.h"

#include <QDateTime>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// One product's stock position and history: its stock and sales figures, its sales lines and its
// stock movements, limited to a date range when one is chosen. A date changes nothing until the
// next "بحث".
class ProductInvTransactionsController : public QObject {
    Q_OBJECT
public:
    explicit ProductInvTransactionsController(int productId, QObject* parent = nullptr);

    // Starts getData without waiting for it.
    void onInit();
    // The whole history under the dates as they stand. The latest request's reply wins; a failed
    // one is told and keeps the previous reply.
    QCoro::Task<> getData();

    // None clears the date.
    void setFromDate(std::optional<QDate> day);
    void setToDate(std::optional<QDate> day);

    // Opens the order of that sales line.
    void openOrder(int row) const;

    // A date as the query carries it: "yyyy-MM-dd", en_US.
    QString dateFormat(const QDateTime& moment) const;

    // The bars of the two charts, in reply order: a sales line's day under its price, and a
    // movement's date under the quantity it left.
    struct Bar {
        QString label;
        double value = 0;
    };
    std::vector<Bar> salesBars() const;
    std::vector<Bar> stockBars() const;

    const int productId;
    pos::Observable<std::optional<QDateTime>> fromDate{std::nullopt};
    pos::Observable<std::optional<QDateTime>> toDate{std::nullopt};
    pos::Observable<bool> isLoading{true};
    pos::Observable<std::optional<ProductDetailModel>> productDetail{std::nullopt};

private:
    pos::LatestLoad detailLoad_{
        {.failureMessage = QStringLiteral("تعذر تحميل حركات المنتج"), .isLoading = &isLoading}};
};

// The figures the screen shows of a reply, as their texts.
namespace product_movements {

// A sales line's created_at written "yyyy-MM-dd hh:mm AM" (en_US); empty without one.
QString saleTime(const OrderDetailsLine& line);
// Its day, "yyyy-MM-dd"; empty without one.
QString saleDay(const OrderDetailsLine& line);
// The stock's value at the selling price, always a decimal ("0.0" without a price).
QString valueAtPrice(const MealModel& product);

} // namespace product_movements
