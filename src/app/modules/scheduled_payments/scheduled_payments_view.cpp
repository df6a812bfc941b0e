#include "app/modules/scheduled_payments/scheduled_payments_view.h"

#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ScheduledPaymentsView::ScheduledPaymentsView()
    : PlaceholderPage(route::scheduledPayments)
    , controller_(pos::Registry::find<ScheduledPaymentsController>()) {}
