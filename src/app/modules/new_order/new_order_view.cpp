/*
 * Builds the order screen as one margin-free column holding a single widget, the customer step in
 * restaurant mode or the market till otherwise.
 */
#include "app/modules/new_order/new_order_view.h"

#include "app/core/functions/permissions.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/customer_info.h"
#include "app/modules/new_order/widgets/market_pos_view.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

#include <QVBoxLayout>

// The controller has to be registered before this view is built, since both widgets take it by
// reference.
NewOrderView::NewOrderView(QWidget* parent)
    : QWidget(parent)
    , controller_(pos::Registry::find<NewOrderController>()) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (isResetaurant())
        column->addWidget(new customerInfo(*controller_));
    else
        column->addWidget(new MarketPosView(*controller_));
}
