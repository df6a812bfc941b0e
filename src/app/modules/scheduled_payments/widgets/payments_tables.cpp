/*
 * Builds the two tables of the scheduled payments screen and formats the texts in their cells.
 * Each builder describes its columns to a records model over one of the controller's lists, hands
 * the model to a shared helper that makes the table, then puts button delegates on the first and
 * last columns. A click carries a row number, which is looked up in the same controller list, so
 * the rows shown and that list must stay in the same order. The lambdas hold the controller by
 * reference, so it must outlive the tables' use.
 */
#include "app/modules/scheduled_payments/widgets/payments_tables.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/order_choices.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/marked_text_delegate.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/printing/widgets/printing_window.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/modules/scheduled_payments/widgets/store_payment.h"
#include "platform/core/installation_settings.h"
#include "platform/core/number_text.h"

#include <cmath>

namespace {

constexpr int kTableMinimumWidth = 600;
constexpr int kPaymentsRowHeight = 48;
// The role under which the order table says whether the user may print.
constexpr int kPrintableRole = Qt::UserRole + 1;

using W = pos::ColumnWidth;

// After a scheduled order's payment state, drawn in red.
const QString scheduledMark = QStringLiteral("  (مجدول)");

// The suffix is read from the installation settings on every call, so a cell that is drawn again
// follows the settings as they stand then.
QString withCurrency(const QString& amount) {
    return amount + QLatin1Char(' ') + pos::installationSettings().currencySuffix;
}

// Only the exact status "paid" is translated; another status is shown just as it is stored, which
// keeps an unexpected value visible.
QString paidText(const QString& status) {
    return status == QLatin1String("paid") ? QStringLiteral("تم الدفع") : status;
}

// Makes a table around a model that has no parent yet. The table becomes the model's parent, so
// the two are destroyed together. The selectable text delegate set here is the default for the
// whole table; a delegate set later for a single column takes its place in that column.
pos::DataTable* tableOf(std::vector<W> widths, QAbstractItemModel* model, const QString& name) {
    auto* table = new pos::DataTable(std::move(widths), kTableMinimumWidth, kPaymentsRowHeight);
    table->setObjectName(name);
    model->setParent(table);
    table->setModel(model);
    table->setItemDelegate(new pos::SelectableTextDelegate(table));
    return table;
}

} // namespace

QString ratioText(double ratio) {
    // Covers both infinity and "not a number": an amount of 50 over 0 gives the first, 0 over 0
    // the second. The ratio is printed as passed in, without multiplying by 100, so 33.333 becomes
    // "33.33 %".
    if (!std::isfinite(ratio))
        return {};
    return QString::number(ratio, 'f', 2) + QStringLiteral(" %");
}

pos::DataTable* paymentsTable(ScheduledPaymentsController& c) {
    auto* model = new pos::RecordsModel<OrderPayment>(
        c.payments,
        {{QStringLiteral("رقم الطلب"),
          [](const OrderPayment& p) { return QString::number(p.orderId); }},
         {QStringLiteral("قيمة الدفعة"), [](const OrderPayment& p) { return p.amount.text(); }},
         {QStringLiteral("اجمالي التكلفة"),
          [](const OrderPayment& p) {
              // A payment may come without its order; the cell is then empty rather than showing a
              // zero with a currency.
              return p.order ? withCurrency(pos::decimalText(p.order->orderAmount)) : QString();
          }},
         {QStringLiteral("نسبة الدفعة"),
          [](const OrderPayment& p) { return ratioText(p.paymentRatio()); }},
         {QStringLiteral("وسيلة الدفع"),
          [](const OrderPayment& p) {
              // The payment holds the method as wire text, so it is turned into the enum first and
              // the label is taken from that.
              return PaymentMethodExtension::label(paymentMethodFromWire(p.paymentMethod));
          }},
         {QStringLiteral("الرقم المرجعي"),
          [](const OrderPayment& p) { return p.transactionRef.value_or(QString()); }},
         {QStringLiteral("تاريخ الاستحقاق"), [](const OrderPayment& p) { return p.date; }},
         {QStringLiteral("تاريخ الجدولة"),
          [](const OrderPayment& p) { return p.createdAt.value_or(QString()); }},
         {QStringLiteral("حالة الدفع"),
          [](const OrderPayment& p) { return paidText(p.paymentStatus); }},
         {QStringLiteral("الاجراءات")}});
    // Ten widths for the ten columns above. The column numbers used below count from 0 in that
    // order, so adding or moving a column means changing the widths, the list of whole columns and
    // the delegates together.
    auto* table = tableOf(std::vector<W>(10, W::medium), model, QStringLiteral("paymentsTable"));
    // Every figure and date whole ("created_at" comes as the back-end writes it, seconds and
    // zone and all): where they need more than the window, the table scrolls sideways.
    table->showWhole({1, 2, 3, 4, 5, 6, 7, 8}, 1);
    // The order number is a button that opens the order. The row is looked up at the click, not
    // when the table is built, so it reads the list as it stands then.
    table->setItemDelegateForColumn(
        0, new pos::ActionCellDelegate(
               {pos::CellPart::textButton(
                   {}, [&c](int row) { c.openOrder(c.payments()[size_t(row)].orderId); })},
               table));
    table->setItemDelegateForColumn(
        9, new pos::ActionCellDelegate(
               {pos::CellPart::textButton(QStringLiteral("تعديل"),
                                          [&c](int row) {
                                              // editPayment may return nothing, and then no dialog
                                              // opens. Otherwise the dialog takes the payment by
                                              // value and edits its own copy.
                                              if (auto payment = c.editPayment(row))
                                                  showDefaultAlert(new StorePayment(*payment));
                                          })},
               table));
    return table;
}

pos::DataTable* scheduledOrdersTable(ScheduledPaymentsController& c) {
    auto* model = new pos::RecordsModel<OrderModel>(
        c.orders,
        {{QStringLiteral("رقم الطلب"),
          [](const OrderModel& o) { return QString::number(o.id.value_or(0)); }},
         {QStringLiteral("حالة الطلب"),
          [](const OrderModel& o) {
              // A status the choices do not hold gets the fixed fallback text instead of an empty
              // cell.
              return choiceLabel(orderStatuses(), o.orderStatus)
                  .value_or(QStringLiteral("غير محدد"));
          }},
         {QStringLiteral("نوع الطلب"),
          [](const OrderModel& o) {
              return choiceLabel(orderTypes(), o.orderType).value_or(QStringLiteral("غير محدد"));
          }},
         {QStringLiteral("حالة الدفع"),
          [](const OrderModel& o) {
              QString text = o.paymentStatus == QLatin1String("paid")
                                 ? QStringLiteral("تم الدفع")
                                 : QStringLiteral("لم يتم الدفع");
              // The mark goes after either payment text, with its two leading spaces. The delegate
              // on column 3 is given the same constant, so the text it colours and the text added
              // here cannot drift apart.
              if (o.scheduleAt)
                  text += scheduledMark;
              return text;
          }},
         {QStringLiteral("السعر"),
          [](const OrderModel& o) { return withCurrency(pos::decimalText(o.orderAmount)); }},
         // The print icon shows for those who may print.
         {.title = QStringLiteral("الإجراءات"), .roles = [](const OrderModel&, int role) {
              // Answers only the printable role, with the user's permission; for another role the
              // empty variant says this column has nothing to add.
              return role == kPrintableRole
                         ? QVariant(ScheduledPaymentsController::mayPrintOrders())
                         : QVariant();
          }}});
    auto* table = tableOf({W::large, W::medium, W::medium, W::medium, W::medium, W::medium}, model,
                          QStringLiteral("scheduledOrdersTable"));
    // showOrderPayments takes the row itself, unlike openOrder below, which takes an order id.
    table->setItemDelegateForColumn(
        0,
        new pos::ActionCellDelegate(
            {pos::CellPart::textButton({}, [&c](int row) { c.showOrderPayments(row); })}, table));
    table->setItemDelegateForColumn(
        3, new pos::MarkedTextDelegate({scheduledMark, pos::redColor, 14}, table));
    auto print = pos::CellPart::iconButton(QStringLiteral("print"), pos::mainColor, [&c](int row) {
        showPrintingWindow(int(c.orders()[size_t(row)].id.value_or(0)));
    });
    // Ties the print icon to the role that column 5 answers. It has to be set before the part is
    // copied into the delegate's list below, as a later change would not reach that copy.
    print.shownRole = kPrintableRole;
    table->setItemDelegateForColumn(
        5, new pos::ActionCellDelegate(
               {print, pos::CellPart::iconButton(
                           QStringLiteral("visibility"), pos::mainColor,
                           [&c](int row) { c.openOrder(c.orders()[size_t(row)].id.value_or(0)); })},
               table));
    return table;
}
