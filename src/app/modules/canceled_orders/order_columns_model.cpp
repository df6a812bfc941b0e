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
    : QAbstractTableModel(parent)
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
        return order.delivered ? QStringLiteral("تم التوصيل") : QStringLiteral("لم يتم التوصيل");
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
        return orEmpty(order.canceled);
    }
    return {};
}

OrderColumnsModel::Row OrderColumnsModel::makeRow(const OrderModel& order,
                                                  const DeliveryManName& deliveryMan) const {
    Row row;
    row.orderId = order.id.value_or(0);
    row.texts.reserve(columns_.size());
    for (OrderColumn column : columns_)
        row.texts.push_back(text(column, order, deliveryMan));
    row.delivered = order.delivered.has_value();
    row.onTheWay = order.pickedUp.has_value() && !row.delivered;
    if (row.onTheWay)
        row.pickedUpAt = reading::parseIsoDateTime(*order.pickedUp);
    return row;
}

void OrderColumnsModel::setOrders(const std::vector<OrderModel>& orders,
                                  const DeliveryManName& deliveryMan) {
    std::vector<Row> rows;
    std::vector<std::optional<qint64>> keys;
    rows.reserve(orders.size());
    keys.reserve(orders.size());
    for (const OrderModel& order : orders) {
        rows.push_back(makeRow(order, deliveryMan));
        keys.push_back(order.id);
    }
    beginResetModel();
    rows_ = std::move(rows);
    periods_.reset(keys);
    endResetModel();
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

int OrderColumnsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int OrderColumnsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant OrderColumnsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = rows_[size_t(index.row())];
    const OrderColumn column = columns_[size_t(index.column())];
    if (role == orderIdRole)
        return row.orderId;
    if (role == Qt::TextAlignmentRole)
        return column == OrderColumn::lines ? QVariant() : QVariant(Qt::AlignCenter);
    if (column == OrderColumn::deliveryCounter) {
        if (!row.onTheWay)
            return role == Qt::DisplayRole ? QVariant(QStringLiteral("--")) : QVariant();
        const int minutes = periods_.minutesSince(index.row(), row.pickedUpAt);
        if (role == Qt::ForegroundRole)
            return pos::timeCounterColor(minutes);
        return role == Qt::DisplayRole ? QVariant(QString::number(minutes)) : QVariant();
    }
    if (role == Qt::ForegroundRole && column == OrderColumn::deliveryState)
        return row.delivered ? pos::greenColor : pos::redColor;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row.texts[size_t(index.column())];
    return {};
}

QVariant OrderColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return heading(columns_[size_t(section)]);
}
