#include "app/modules/canceled_orders/order_columns_model.h"

#include "app/core/constants/colors.h"
#include "app/core/functions/time_counter.h"
#include "app/enums/order_types.h"
#include "app/enums/payment_method.h"
#include "app/models/reading/iso_date_time.h"
#include "platform/core/number_text.h"

#include <algorithm>

namespace {

QString deliveryFeeText(const OrderModel& order) {
    if (!order.address || !order.address->deliveryFee)
        return {};
    return pos::decimalText(*order.address->deliveryFee);
}

// The column of that kind at `position`: its text made with the row, its counter's worked out as
// it is drawn.
pos::TableColumn<OrderColumnsRow> describe(OrderColumn column, size_t position) {
    pos::TableColumn<OrderColumnsRow> described{OrderColumnsModel::heading(column)};
    if (column == OrderColumn::lines)
        described.alignment = Qt::Alignment();
    if (column == OrderColumn::deliveryCounter) {
        described.text = [](const OrderColumnsRow&) { return QStringLiteral("--"); };
        return described;
    }
    described.text = [position](const OrderColumnsRow& row) { return row.texts[position]; };
    described.roles = [column, position](const OrderColumnsRow& row, int role) {
        if (role == Qt::ToolTipRole)
            return QVariant(row.texts[position]);
        if (role == Qt::ForegroundRole && column == OrderColumn::deliveryState)
            return QVariant(row.delivered ? pos::greenColor : pos::redColor);
        return QVariant();
    };
    return described;
}

pos::TableColumns<OrderColumnsRow> describe(const std::vector<OrderColumn>& columns) {
    pos::TableColumns<OrderColumnsRow> described;
    for (size_t position = 0; position < columns.size(); ++position)
        described.push_back(describe(columns[position], position));
    return described;
}

} // namespace

QString productNames(const OrderModel& order) {
    QString names;
    for (const OrderListDetails& line : order.details.value_or(std::vector<OrderListDetails>{})) {
        if (line.food)
            names += orEmpty(line.food->name);
        names += QStringLiteral(" |");
    }
    return names;
}

OrderColumnsModel::OrderColumnsModel(std::vector<OrderColumn> columns, pos::Clock& clock,
                                     QObject* parent)
    : ListModel(describe(columns), parent)
    , columns_(std::move(columns))
    , periods_(clock) {}

QString OrderColumnsModel::heading(OrderColumn column) {
    switch (column) {
    case OrderColumn::code:
        return QStringLiteral("رقم الطلب");
    case OrderColumn::lines:
        return QStringLiteral("الطلب");
    case OrderColumn::cashier:
        return QStringLiteral("الكاشير");
    case OrderColumn::deliveryMan:
        return QStringLiteral("عامل التوصيل");
    case OrderColumn::deliveryCounter:
        return QStringLiteral("عداد التوصيل");
    case OrderColumn::customer:
        return QStringLiteral("العميل");
    case OrderColumn::type:
        return QStringLiteral("نوع الطلب");
    case OrderColumn::deliveryState:
        return QStringLiteral("حالة الطلب");
    case OrderColumn::paymentMethod:
        return QStringLiteral("وسيلة الدفع");
    case OrderColumn::paymentStatus:
        return QStringLiteral("حالة الدفع");
    case OrderColumn::deliveryFee:
        return QStringLiteral("سعر التوصيل");
    case OrderColumn::amount:
        return QStringLiteral("اجمالي الطلب");
    case OrderColumn::createdAt:
        return QStringLiteral("وقت انشاء الطلب");
    case OrderColumn::canceledAt:
        return QStringLiteral("وقت الإلغاء");
    }
    return {};
}

QString OrderColumnsModel::text(OrderColumn column, const OrderModel& order,
                                const DeliveryManName& deliveryMan) const {
    switch (column) {
    case OrderColumn::code:
        return order.orderCode;
    case OrderColumn::lines:
        return productNames(order);
    case OrderColumn::cashier:
    case OrderColumn::deliveryCounter:
        return {};
    case OrderColumn::deliveryMan:
        return deliveryMan ? deliveryMan(order.deliveryManId) : QString();
    case OrderColumn::customer:
        return orEmpty(order.customer.value_or(Customer{}).fName);
    case OrderColumn::type:
        return OrderTypesX::title(order.type());
    case OrderColumn::deliveryState:
        return order.stamp(TrailStamp::delivered) ? QStringLiteral("تم التوصيل")
                                                  : QStringLiteral("لم يتم التوصيل");
    case OrderColumn::paymentMethod:
        return PaymentMethodExtension::label(order.payment());
    case OrderColumn::paymentStatus:
        return order.paymentStatus == QLatin1String("paid") ? QStringLiteral("تم الدفع")
                                                            : QStringLiteral("لم يتم الدفع");
    case OrderColumn::deliveryFee:
        return deliveryFeeText(order);
    case OrderColumn::amount:
        return pos::decimalText(order.orderAmount);
    case OrderColumn::createdAt:
        return orEmpty(order.createdAt);
    case OrderColumn::canceledAt:
        return orEmpty(order.stamp(TrailStamp::canceled));
    }
    return {};
}

OrderColumnsRow OrderColumnsModel::makeRow(const OrderModel& order,
                                           const DeliveryManName& deliveryMan) const {
    OrderColumnsRow row;
    row.orderId = order.id.value_or(0);
    row.texts.reserve(columns_.size());
    for (OrderColumn column : columns_)
        row.texts.push_back(text(column, order, deliveryMan));
    row.delivered = order.stamp(TrailStamp::delivered).has_value();
    const OptText pickedUp = order.stamp(TrailStamp::pickedUp);
    row.onTheWay = pickedUp.has_value() && !row.delivered;
    if (row.onTheWay)
        row.pickedUpAt = reading::parseIsoDateTime(*pickedUp);
    return row;
}

void OrderColumnsModel::setOrders(const std::vector<OrderModel>& orders,
                                  const DeliveryManName& deliveryMan) {
    std::vector<OrderColumnsRow> rows;
    std::vector<std::optional<qint64>> keys;
    rows.reserve(orders.size());
    keys.reserve(orders.size());
    for (const OrderModel& order : orders) {
        rows.push_back(makeRow(order, deliveryMan));
        keys.push_back(order.id);
    }
    periods_.reset(keys);
    setRows(std::move(rows));
}

void OrderColumnsModel::rowDrawn(int row) {
    periods_.drawn(row);
}

void OrderColumnsModel::refreshCounters(int first, int last) {
    const int counter = columnOf(OrderColumn::deliveryCounter);
    if (counter < 0)
        return;
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    for (int row = first; row <= last; ++row)
        if (periods_.turned(row))
            Q_EMIT dataChanged(index(row, counter), index(row, counter));
}

int OrderColumnsModel::columnOf(OrderColumn column) const {
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

QVariant OrderColumnsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const OrderColumnsRow& row = at(index.row());
    if (role == orderIdRole)
        return row.orderId;
    const bool counting = role == Qt::DisplayRole || role == Qt::ForegroundRole;
    if (counting && row.onTheWay && index.column() == columnOf(OrderColumn::deliveryCounter)) {
        const int minutes = periods_.minutesSince(index.row(), row.pickedUpAt);
        if (role == Qt::ForegroundRole)
            return pos::timeCounterColor(minutes);
        return QString::number(minutes);
    }
    return ListModel::data(index, role);
}
