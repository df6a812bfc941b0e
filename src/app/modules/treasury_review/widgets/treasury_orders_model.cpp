/*
 * Turns the review's orders into table cells and builds the table that shows them. Each column
 * pairs a heading with a function that works out its text from one order, some from the order
 * alone, others through the controller, which knows the ticks and the names behind the ids. News
 * from the controller comes back by signals: a change in the ticks, the employees or the delivery
 * men redraws one column, and a change of the orders rereads the type labels. Taps in the first
 * column go the other way, to the controller, by row number.
 */
#include "app/modules/treasury_review/widgets/treasury_orders_model.h"

#include "app/core/constants/order_choices.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/models/reading/iso_date_time.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "platform/core/number_text.h"

#include <QHeaderView>

namespace {

constexpr int kTreasuryTableMinimumWidth = 600;
// Two lines of text: a payment state or a date with its time wraps rather than being cut.
constexpr int kTreasuryRowHeight = 64;
constexpr int kHeaderHeight = 56;

// The first name of the record with that id, empty when none has it.
template <typename T> QString firstNameOf(const std::vector<T>& records, const OptInt& id) {
    // An order without that id stops here, so a missing id is never compared with the records'
    // ids.
    if (!id)
        return {};
    for (const T& record : records)
        if (record.id == id)
            return orEmpty(record.fName);
    return {};
}

// Every line closes with " |", the last one too: foods A and B read "A |B |". A line whose food is
// missing still leaves its " |", so the count of bars is the count of lines.
QString linesOf(const OrderModel& order) {
    QString text;
    if (!order.details)
        return text;
    for (const OrderListDetails& line : *order.details)
        text += (line.food ? orEmpty(line.food->name) : QString()) + QStringLiteral(" |");
    return text;
}

// The dash stays whichever side is missing: a waiter without a table reads "name - ", and an order
// with neither reads " - ".
QString hallOf(const OrderModel& order) {
    return (order.waiter ? orEmpty(order.waiter->name) : QString()) + QStringLiteral(" - ") +
           (order.table ? orEmpty(order.table->name) : QString());
}

// Empty when the order has no address or its address no fee, which keeps "no fee known" apart from
// a fee of 0.
QString feeOf(const OrderModel& order) {
    if (!order.address || !order.address->deliveryFee)
        return {};
    return pos::decimalText(*order.address->deliveryFee);
}

// The moment the order was made as its text writes it, down to the minute: the back-end's
// "2024-03-05T10:00:00.000000Z" reads "2024-03-05 10:00", which wraps at the blank in its cell.
// Text that is no date-time shows as it came.
QString madeAt(const OrderModel& order) {
    const QString text = orEmpty(order.createdAt);
    const auto moment = reading::parseIsoDateTime(text);
    return moment ? moment->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : text;
}

} // namespace

// The entries below must stand in the order of the Column enum, since the redraws and the table's
// widths address columns by it. Their lambdas keep a reference to the controller, which therefore
// has to outlive the model. The type column's lambda captures this before typeLabels_ is
// constructed, so it must not be called until the base constructor is done.
TreasuryOrdersModel::TreasuryOrdersModel(TreasuryReviewController& controller, QObject* parent)
    : pos::RecordsModel<OrderModel>(
          controller.orders,
          {{QStringLiteral("رقم الطلب"), [](const OrderModel& o) { return o.orderCode; },
            Qt::AlignCenter,
            [&controller](const OrderModel& o, int role) {
                // Only tickedRole is answered here; other roles get an empty QVariant.
                return role == tickedRole ? QVariant(controller.isTicked(o)) : QVariant();
            }},
           {QStringLiteral("الطلب"), linesOf},
           {QStringLiteral("الكاشير"),
            [&controller](const OrderModel& o) {
                return firstNameOf(controller.employees(), o.adminId);
            }},
           {QStringLiteral("عامل التوصيل"),
            [&controller](const OrderModel& o) {
                return firstNameOf(controller.deliveryMen(), o.deliveryManId);
            }},
           {QStringLiteral("الصالة"), hallOf},
           {QStringLiteral("العميل"),
            [](const OrderModel& o) {
                return o.customer ? orEmpty(o.customer->fName) : QString();
            }},
           {QStringLiteral("نوع الطلب"),
            [this](const OrderModel& o) { return typeLabels_.value(orEmpty(o.orderType)); }},
           {QStringLiteral("وسيلة الدفع"),
            [](const OrderModel& o) { return PaymentMethodExtension::label(o.payment()); }},
           {QStringLiteral("حالة الدفع"),
            [](const OrderModel& o) {
                // Only the exact text "paid" counts as paid; a missing or different state reads as
                // unpaid.
                return o.paymentStatus == QLatin1String("paid") ? QStringLiteral("تم الدفع")
                                                                : QStringLiteral("لم يتم الدفع");
            }},
           {QStringLiteral("سعر التوصيل"), feeOf},
           {QStringLiteral("السعر"),
            [](const OrderModel& o) { return pos::decimalText(o.orderAmount); }},
           {QStringLiteral("تم التحصيل"),
            [](const OrderModel& o) {
                // Only 1 counts as collected; other values read as not collected.
                return o.cashCollected == 1 ? QStringLiteral("تم التحصيل")
                                            : QStringLiteral("لم يتم التحصيل");
            }},
           {QStringLiteral("الوقت"), madeAt}},
          parent) {
    // Filled once here so that the labels are there before the first change of the orders.
    readTypeLabels();
    connect(&controller.orders, &pos::ObservableBase::changed, this,
            &TreasuryOrdersModel::readTypeLabels);
    // Announces new data for one whole column instead of resetting the model. With no rows the
    // last index would be row -1, which is invalid, hence the check.
    const auto redrawColumn = [this](int column) {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
    };
    connect(&controller.selectedOrderIds, &pos::ObservableBase::changed, this,
            [redrawColumn] { redrawColumn(code); });
    // The cashier's cell is looked up by id in this list, so names that arrive after the orders
    // appear without the orders changing.
    connect(&controller.employees, &pos::ObservableBase::changed, this,
            [redrawColumn] { redrawColumn(cashier); });
    connect(&controller.deliveryMen, &pos::ObservableBase::changed, this,
            [redrawColumn] { redrawColumn(deliveryMan); });
}

// Clearing first drops labels that are no longer offered. An order type that is not in the map
// shows an empty cell, as QHash::value gives a default string for an unknown key.
void TreasuryOrdersModel::readTypeLabels() {
    typeLabels_.clear();
    for (const ChoiceEntry& entry : orderTypes())
        if (entry.value)
            typeLabels_.insert(*entry.value, entry.label);
}

// The caller has to keep the controller alive as long as the table, since the model and the cell
// actions refer to it. The table is made without a parent, so the caller also takes charge of it.
pos::DataTable* treasuryOrdersTable(TreasuryReviewController& c) {
    using W = pos::ColumnWidth;
    // The enumerator columns comes last and so equals the number of real columns, 13; a column
    // added before it gets a medium width by itself.
    std::vector<W> widths(TreasuryOrdersModel::columns, W::medium);
    widths[TreasuryOrdersModel::code] = W::large;
    // The longest words of a row: a date with its time ("2024-03-05 10:00") and "التحصيل".
    widths[TreasuryOrdersModel::time] = W::large;
    widths[TreasuryOrdersModel::collected] = W::large;
    auto* table = new pos::DataTable(widths, kTreasuryTableMinimumWidth, kTreasuryRowHeight);
    table->setObjectName(QStringLiteral("treasuryTable"));
    // The table is the model's parent and takes it along when it is destroyed.
    table->setModel(new TreasuryOrdersModel(c, table));
    // Thirteen headings share the width: the longer ones take two lines rather than be cut.
    table->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table->horizontalHeader()->setMinimumHeight(kHeaderHeight);
    table->setItemDelegate(new pos::SelectableTextDelegate(table));
    // A column's own delegate takes precedence over the table's general one, so the code column
    // gets the tick box and the button while the rest stay selectable text.
    table->setItemDelegateForColumn(
        TreasuryOrdersModel::code,
        new pos::ActionCellDelegate(
            {pos::CellPart::checkBox(TreasuryOrdersModel::tickedRole,
                                     [&c](int row, bool wished) { c.setTicked(row, wished); }),
             pos::CellPart::textButton({}, [&c](int row) { c.openOrder(row); })},
            table));
    return table;
}
