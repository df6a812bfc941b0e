#include "app/modules/home/order_rows_model.h"

#include "app/core/constants/order_choices.h"
#include "app/core/functions/time_counter.h"
#include "app/models/reading/iso_date_time.h"
#include "platform/core/in_ranges.h"
#include "platform/core/installation_settings.h"
#include "platform/core/number_text.h"

namespace {

const QString headings[OrderRowsModel::columnTotal] = {
    QStringLiteral("رقم الطلب"),      QStringLiteral("الطلب"),      QStringLiteral("وقت الطلب"),
    QStringLiteral("عداد التوصيل"),   QStringLiteral("حالة الطلب"), QStringLiteral("نوع الطلب"),
    QStringLiteral("معلومات العميل"), QStringLiteral("حالة الدفع"), QStringLiteral("السعر"),
    QStringLiteral("الإجراءات")};

QString linesText(const OrderModel& order) {
    QString text;
    if (!order.details)
        return text;
    for (const OrderListDetails& line : *order.details) {
        if (line.food)
            text += orEmpty(line.food->name);
        text += QStringLiteral(" , ");
    }
    return text;
}

QString statusLabel(const OptText& status, const std::vector<ChoiceEntry>& statuses) {
    return choiceLabel(statuses, status).value_or(QStringLiteral("غير محدد"));
}

QString customerText(const OrderModel& order) {
    if (!order.customer)
        return QStringLiteral("\n");
    return orEmpty(order.customer->fName) + QLatin1Char('\n') + orEmpty(order.customer->phone);
}

} // namespace

const QString OrderRowsModel::scheduledMark = QStringLiteral("  (مجدول)");

OrderRowsModel::OrderRowsModel(pos::Clock& clock, QObject* parent)
    : QAbstractTableModel(parent)
    , periods_(clock) {}

OrderRowsModel::Row OrderRowsModel::makeRow(const OrderModel& order, const QString& currency) {
    Row row;
    row.orderId = order.id.value_or(0);
    row.texts[codeColumn] = order.orderCode;
    row.texts[linesColumn] = linesText(order);
    row.texts[customerColumn] = customerText(order);
    row.scheduled = order.scheduleAt.has_value();
    row.texts[paymentColumn] =
        (orEmpty(order.paymentStatus) == QLatin1String("paid") ? QStringLiteral("تم الدفع")
                                                               : QStringLiteral("لم يتم الدفع")) +
        (row.scheduled ? scheduledMark : QString());
    row.texts[amountColumn] = pos::decimalText(order.orderAmount) + QLatin1Char(' ') + currency;
    row.placedAt.text = orEmpty(order.createdAt);
    row.pickedUp = order.pickedUp.has_value();
    row.pickedUpAt.text = orEmpty(order.pickedUp);
    return row;
}

const std::optional<QDateTime>& OrderRowsModel::CounterStart::value() const {
    if (!read) {
        // In UTC: the counter's sums then need no time-zone lookup each time it is drawn.
        const std::optional<QDateTime> parsed = reading::parseIsoDateTime(text);
        read = parsed ? std::optional(parsed->toUTC()) : std::nullopt;
    }
    return *read;
}

void OrderRowsModel::setOrders(const std::vector<OrderModel>& orders) {
    // The status table, the dine-in title and the currency are the vendor's and the
    // installation's: read them once per reload.
    const std::vector<ChoiceEntry> statuses = orderStatuses();
    const QString titles[] = {OrderTypesX::title(OrderTypes::delivery),
                              OrderTypesX::title(OrderTypes::takeaway),
                              OrderTypesX::title(OrderTypes::pos)};
    const QString currency = pos::installationSettings().currencySuffix;
    // Rows are independent: a long board makes them on several threads.
    std::vector<Row> rows(orders.size());
    pos::inRanges(orders.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            Row& row = rows[i];
            row = makeRow(orders[i], currency);
            row.texts[statusColumn] = statusLabel(orders[i].orderStatus, statuses);
            row.texts[typeColumn] = titles[int(orders[i].type())];
        }
    });
    std::vector<std::optional<qint64>> keys;
    keys.reserve(orders.size());
    for (const OrderModel& order : orders)
        keys.push_back(order.id);
    beginResetModel();
    rows_ = std::move(rows);
    periods_.reset(keys);
    endResetModel();
}

void OrderRowsModel::rowDrawn(int row) {
    periods_.drawn(row);
}

void OrderRowsModel::refreshCounters(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, int(rows_.size()) - 1);
    for (int row = first; row <= last; ++row)
        if (periods_.turned(row))
            Q_EMIT dataChanged(index(row, orderTimeColumn), index(row, deliveryTimeColumn));
}

int OrderRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int OrderRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnTotal;
}

QVariant OrderRowsModel::counter(int row, const std::optional<QDateTime>& start, int role) const {
    const int minutes = periods_.minutesSince(row, start);
    if (role == Qt::ForegroundRole)
        return pos::timeCounterColor(minutes);
    return QString::number(minutes);
}

QVariant OrderRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row& row = rows_[size_t(index.row())];
    const int column = index.column();
    if (role == orderIdRole)
        return row.orderId;
    if (role == scheduledRole)
        return column == paymentColumn && row.scheduled;
    if (role == Qt::TextAlignmentRole)
        return column == linesColumn ? QVariant() : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole)
        return {};
    if (column == orderTimeColumn)
        return counter(index.row(), row.placedAt.value(), role);
    if (column == deliveryTimeColumn && row.pickedUp)
        return counter(index.row(), row.pickedUpAt.value(), role);
    if (role == Qt::ForegroundRole)
        return {};
    if (column == deliveryTimeColumn)
        return QStringLiteral("--");
    return row.texts[column];
}

QVariant OrderRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnTotal)
        return {};
    return headings[section];
}
