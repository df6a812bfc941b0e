/*
 * Builds the short form of the review: date boxes and a few filters, a four-column list of orders
 * and the totals. Filters write to the controller, the search fills its orders, and that change
 * both feeds the list and hides the filter column. The date boxes hold no date themselves: a
 * picked day goes to the controller, whose change rewrites their text. The filter column has to be
 * created before the observers at the end of the constructor, since these use its widgets.
 */
#include "app/modules/treasury_review/widgets/treasury_narrow.h"

#include "app/core/constants/order_choices.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/records_model.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "app/modules/treasury_review/widgets/treasury_filters.h"
#include "app/modules/treasury_review/widgets/treasury_totals.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kShortRowHeight = 44;

// Only the look is set here; the text comes from showDates().
QPushButton* dateBox(const QString& name) {
    auto* box = new QPushButton;
    box->setObjectName(name);
    box->setFixedHeight(42);
    box->setCursor(Qt::PointingHandCursor);
    box->setStyleSheet(QStringLiteral("QPushButton{background:white;border:1px solid #DDDDDD;"
                                      "border-radius:5px;padding:0 8px;color:black}"));
    return box;
}

} // namespace

TreasuryNarrow::TreasuryNarrow(TreasuryReviewController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("treasuryNarrow"));
    auto& c = controller_;
    using W = pos::ColumnWidth;
    // One width for each of the four columns described in the model below; the two lists must keep
    // the same length and order.
    list_ = new pos::DataTable({W::medium, W::medium, W::medium, W::medium}, 0, kShortRowHeight);
    list_->setObjectName(QStringLiteral("shortList"));
    // A Qt view does not own its model, so the list is passed as the model's parent and the two
    // are destroyed together.
    list_->setModel(new pos::RecordsModel<OrderModel>(
        c.orders,
        {{QStringLiteral("رقم الطلب"), [](const OrderModel& o) { return o.orderCode; }},
         {QStringLiteral("الحالة"), // A status the list of states knows reads in Arabic; another
                                    // one as it came.
          [](const OrderModel& o) {
              // Two fallbacks: a status without a known label shows its raw text, and an order
              // without a status shows an empty cell.
              return choiceLabel(orderStatuses(), o.orderStatus)
                  .value_or(o.orderStatus.value_or(QString()));
          }},
         {QStringLiteral("نوع الطلب"),
          [](const OrderModel& o) { return OrderTypesX::title(o.type()); }},
         {QStringLiteral("الاجمالي"),
          [](const OrderModel& o) { return pos::decimalText(o.orderAmount); }}},
        list_));
    // Room for five row heights, 5 × 44 = 220 pixels, is kept even when the list is empty.
    list_->setMinimumHeight(kShortRowHeight * 5);
    // The view's row is handed on as the order's row, so the model must keep the order of the
    // controller's list; sorting in the view would open the wrong order.
    connect(list_, &QAbstractItemView::clicked, this,
            [&c](const QModelIndex& index) { c.openOrder(index.row()); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    filters_ = filterColumn();
    column->addWidget(filters_);
    column->addWidget(list_, 1);
    if (isResetaurant())
        column->addWidget(pos::divider());
    column->addWidget(new TreasuryTotals(c, false));

    // Filters show only while there are no orders. A search that finds some gives their space to
    // the list; one that finds none leaves them in place for another try.
    const auto showFilters = [this] { filters_->setVisible(controller_.orders().empty()); };
    pos::follow(c.orders, this, showFilters);
    // One handler serves both dates and writes both boxes, so it needs fromBox_ and toBox_, which
    // filterColumn() has created above.
    pos::follow({&c.fromDate, &c.toDate}, this, [this] { showDates(); });
}

// Besides returning the column, this sets fromBox_ and toBox_. The drop-downs are the wide panel's
// own builders without captions, bound to the same observables, so a choice made in one layout
// holds in the other.
QWidget* TreasuryNarrow::filterColumn() {
    auto& c = controller_;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    fromBox_ = dateBox(QStringLiteral("fromDateBox"));
    toBox_ = dateBox(QStringLiteral("toDateBox"));
    connect(fromBox_, &QPushButton::clicked, this, &TreasuryNarrow::pickFrom);
    connect(toBox_, &QPushButton::clicked, this, &TreasuryNarrow::pickTo);
    column->addWidget(fromBox_);
    column->addWidget(toBox_);
    column->addWidget(statusFilter(c, false));
    if (TreasuryReviewController::mayFilterByOrderType())
        column->addWidget(orderTypeFilter(c, false));
    // Without "الكل", this box starts with no matching item until a cashier is chosen.
    column->addWidget(cashierFilter(c, false));
    auto* search =
        new pos::appButton({.caption = QStringLiteral("بحث"),
                            .onTap = [&c] { pos::launch(c.getOrders(), "treasury orders"); },
                            .height = 44,
                            .style = pos::styles{}.normalCustom(Qt::white)});
    search->setObjectName(QStringLiteral("searchButton"));
    // The button stays disabled while a search or an export runs, including one begun in the wide
    // layout before the body was rebuilt.
    pos::disableWhile(search, c.isSearching);
    column->addWidget(search);
    return box;
}

// The start date opens as far back as the filter reaches; the end date as the wide one does.
void TreasuryNarrow::pickFrom() {
    // Today comes from the controller's clock, not the system's, so the range and the picker agree
    // when another clock is supplied.
    const QDate today = controller_.clock().now().date();
    const pos::DaySpan span{-pos::kDateFilterDays, 0, -pos::kDateFilterDays};
    // The picker finishes later, so the callback is tied to this widget and is dropped if a layout
    // change destroys it first. A dialog closed without a choice gives an empty value, and the old
    // date stays.
    QCoro::connect(pos::pickDate(pos::DatePickOptions::within(span, today), controller_.clock()),
                   this, [this](std::optional<QDateTime> picked) {
                       if (picked)
                           controller_.fromDate.set(*picked);
                   });
}

void TreasuryNarrow::pickTo() {
    const QDate today = controller_.clock().now().date();
    const auto span = pos::DaySpan::pastDays(pos::kDateFilterDays);
    QCoro::connect(pos::pickDate(pos::DatePickOptions::within(span, today), controller_.clock()),
                   this, [this](std::optional<QDateTime> picked) {
                       // Setting the observable is enough: the observer from the constructor
                       // refreshes the box. No comparison with the start date is made here.
                       if (picked)
                           controller_.toDate.set(*picked);
                   });
}

// Uses the controller's own format, so the boxes read as the dates in its requests do.
void TreasuryNarrow::showDates() {
    fromBox_->setText(controller_.dateFormat(controller_.fromDate()));
    toBox_->setText(controller_.dateFormat(controller_.toDate()));
}
