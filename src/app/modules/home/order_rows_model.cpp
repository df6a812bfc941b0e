#include "app/modules/home/order_rows_model.h"

#include "app/core/constants/order_choices.h"
#include "app/core/functions/time_counter.h"
#include "app/models/reading/iso_date_time.h"
#include "platform/core/in_ranges.h"
#include "platform/core/installation_settings.h"
#include "platform/core/number_text.h"

namespace {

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

BoardRow boardRow(const OrderModel& order, const QString& currency) {
    BoardRow row;
    row.orderId = order.id.value_or(0);
    row.code = order.orderCode;
    row.lines = linesText(order);
    row.customer = customerText(order);
    row.scheduled = order.scheduleAt.has_value();
    row.payment =
        (orEmpty(order.paymentStatus) == QLatin1String("paid") ? QStringLiteral("تم الدفع")
                                                               : QStringLiteral("لم يتم الدفع")) +
        (row.scheduled ? OrderRowsModel::scheduledMark : QString());
    row.amount = pos::decimalText(order.orderAmount) + QLatin1Char(' ') + currency;
    row.placedAt.text = orEmpty(order.createdAt);
    const OptText pickedUp = order.stamp(TrailStamp::pickedUp);
    row.pickedUp = pickedUp.has_value();
    row.pickedUpAt.text = orEmpty(pickedUp);
    return row;
}

// A column showing one of the row's texts.
pos::TableColumn<BoardRow> textColumn(const QString& title, QString BoardRow::*text,
                                      Qt::Alignment alignment = Qt::AlignCenter) {
    return {title, [text](const BoardRow& row) { return row.*text; }, alignment};
}

// The counters' columns: their minutes are worked out as they are drawn.
pos::TableColumns<BoardRow> boardColumns() {
    return {textColumn(QStringLiteral("رقم الطلب"), &BoardRow::code),
            textColumn(QStringLiteral("الطلب"), &BoardRow::lines, Qt::Alignment()),
            {QStringLiteral("وقت الطلب")},
            {QStringLiteral("عداد التوصيل"), [](const BoardRow&) { return QStringLiteral("--"); }},
            textColumn(QStringLiteral("حالة الطلب"), &BoardRow::status),
            textColumn(QStringLiteral("نوع الطلب"), &BoardRow::type),
            textColumn(QStringLiteral("معلومات العميل"), &BoardRow::customer),
            {QStringLiteral("حالة الدفع"), [](const BoardRow& row) { return row.payment; },
             Qt::AlignCenter,
             [](const BoardRow& row, int role) {
                 return role == OrderRowsModel::scheduledRole ? QVariant(row.scheduled)
                                                              : QVariant();
             }},
            textColumn(QStringLiteral("السعر"), &BoardRow::amount),
            {QStringLiteral("الإجراءات")}};
}

} // namespace

const QString OrderRowsModel::scheduledMark = QStringLiteral("  (مجدول)");

OrderRowsModel::OrderRowsModel(pos::Clock& clock, QObject* parent)
    : ListModel(boardColumns(), parent)
    , periods_(clock) {}

const std::optional<QDateTime>& BoardRow::CounterStart::value() const {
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
    std::vector<BoardRow> rows(orders.size());
    pos::inRanges(orders.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            BoardRow& row = rows[i];
            row = boardRow(orders[i], currency);
            row.status = statusLabel(orders[i].orderStatus, statuses);
            row.type = titles[int(orders[i].type())];
        }
    });
    std::vector<std::optional<qint64>> keys;
    keys.reserve(orders.size());
    for (const OrderModel& order : orders)
        keys.push_back(order.id);
    periods_.reset(keys);
    setRows(std::move(rows));
}

void OrderRowsModel::rowDrawn(int row) {
    periods_.drawn(row);
}

void OrderRowsModel::refreshCounters(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, size() - 1);
    for (int row = first; row <= last; ++row)
        if (periods_.turned(row))
            Q_EMIT dataChanged(index(row, orderTimeColumn), index(row, deliveryTimeColumn));
}

QVariant OrderRowsModel::counter(int row, const std::optional<QDateTime>& start, int role) const {
    const int minutes = periods_.minutesSince(row, start);
    if (role == Qt::ForegroundRole)
        return pos::timeCounterColor(minutes);
    return QString::number(minutes);
}

QVariant OrderRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BoardRow& row = at(index.row());
    if (role == orderIdRole)
        return row.orderId;
    if (role == Qt::DisplayRole || role == Qt::ForegroundRole) {
        if (index.column() == orderTimeColumn)
            return counter(index.row(), row.placedAt.value(), role);
        if (index.column() == deliveryTimeColumn && row.pickedUp)
            return counter(index.row(), row.pickedUpAt.value(), role);
    }
    return ListModel::data(index, role);
}
