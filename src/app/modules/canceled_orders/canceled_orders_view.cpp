#include "app/modules/canceled_orders/canceled_orders_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/loading_switch.h"
#include "app/modules/canceled_orders/canceled_orders_controller.h"
#include "app/modules/canceled_orders/widgets/order_list_table.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCanceledOrdersMargin = 8;

using C = OrderColumn;
const std::vector<OrderColumn> columns{
    C::code,          C::lines,         C::cashier,     C::deliveryMan, C::customer,  C::type,
    C::paymentMethod, C::paymentStatus, C::deliveryFee, C::createdAt,   C::canceledAt};

} // namespace

CanceledOrdersView::CanceledOrdersView()
    : controller_(pos::Registry::find<CanceledOrdersController>())
    , table_(new OrderListTable(columns, controller_->clock()))
    , body_(new pos::LoadingSwitch(table_, controller_->isLoading)) {
    setObjectName(QStringLiteral("canceledOrdersView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(kCanceledOrdersMargin, kCanceledOrdersMargin, kCanceledOrdersMargin,
                             kCanceledOrdersMargin);
    page->setSpacing(kCanceledOrdersMargin);
    column->addLayout(page, 1);

    range_ = new pos::DateRangeFilter(
        {.from = controller_->fromDate().date(),
         .to = controller_->toDate().date(),
         .onChanged = [this] { controller_->setDates(range_->from(), range_->to()); },
         .onSearch =
             [this](auto, auto) {
                 pos::launch(controller_->getCanceledOrders(), "cancelled orders");
             }},
        nullptr, controller_->clock());
    page->addWidget(range_);
    page->addWidget(body_, 1);

    pos::disableWhile(range_->searchButton(), controller_->isSearching);
    table_->rows().setOrders(controller_->orders());
    connect(&controller_->orders, &pos::ObservableBase::changed, this,
            [this] { table_->rows().setOrders(controller_->orders()); });
}
