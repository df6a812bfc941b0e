#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/loading_switch.h"
#include "app/modules/canceled_orders/widgets/order_list_table.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kOrdersMargin = 8;
constexpr int kPickerWidth = 168;

} // namespace

const std::vector<OrderColumn>& DeliveryManOrdersView::columns() {
    using C = OrderColumn;
    static const std::vector<OrderColumn> all{
        C::code,          C::lines,       C::deliveryCounter, C::deliveryMan,
        C::customer,      C::type,        C::deliveryState,   C::paymentMethod,
        C::paymentStatus, C::deliveryFee, C::amount,          C::createdAt};
    return all;
}

DeliveryManOrdersView::DeliveryManOrdersView()
    : controller_(pos::Registry::find<DeliveryManOrdersController>())
    , filters_(new QHBoxLayout)
    , search_(
          pos::searchButton([this] { pos::launch(controller_->getOrders(), "delivery orders"); }))
    , table_(new OrderListTable(columns(), controller_->clock()))
    , body_(new pos::LoadingSwitch(table_, controller_->isLoading)) {
    setObjectName(QStringLiteral("deliveryManOrdersView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(kOrdersMargin, kOrdersMargin, kOrdersMargin, kOrdersMargin);
    page->setSpacing(kOrdersMargin);
    column->addLayout(page, 1);

    filters_->setSpacing(10);
    filters_->addWidget(search_, 0, Qt::AlignBottom);
    filters_->addStretch(1);
    page->addLayout(filters_);
    page->addWidget(body_, 1);
    pos::disableWhile(search_, controller_->isSearching);

    connect(&controller_->orders, &pos::ObservableBase::changed, this,
            &DeliveryManOrdersView::showOrders);
    pos::follow(controller_->deliveryMen, this, [this] {
        showPicker();
        showOrders();
    });
}

// The picker offers the men as they stand now, showing the one chosen.
void DeliveryManOrdersView::showPicker() {
    std::vector<pos::DropDownItem<qint64>> items;
    for (const DeliveryMenModel& man : controller_->deliveryMen())
        if (man.id)
            items.push_back({*man.id, man.name()});
    const auto& chosen = controller_->selectedDeliveryMan();
    auto* picker = new pos::DropDownButtonWidget<qint64>(
        {.value = chosen ? chosen->id : std::nullopt,
         .items = std::move(items),
         .onChanged =
             [this](const qint64& id) {
                 for (const DeliveryMenModel& man : controller_->deliveryMen())
                     if (man.id == id)
                         return controller_->selectDeliveryMan(man);
             },
         .caption = QStringLiteral("عامل التوصيل "),
         .width = kPickerWidth});
    picker->setObjectName(QStringLiteral("deliveryManPicker"));
    if (picker_) {
        delete filters_->replaceWidget(picker_, picker);
        picker_->deleteLater();
    } else {
        filters_->insertWidget(0, picker, 0, Qt::AlignBottom);
    }
    picker_ = picker;
}

void DeliveryManOrdersView::showOrders() {
    table_->rows().setOrders(controller_->orders(),
                             [this](const OptInt& id) { return controller_->deliveryManName(id); });
}
