#include "app/modules/scheduled_payments/scheduled_payments_view.h"

#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "platform/core/navigation/registry.h"

ScheduledPaymentsView::ScheduledPaymentsView()
    : PlaceholderPage(QStringLiteral("/scheduled-payments"))
    , controller_(pos::Registry::find<ScheduledPaymentsController>()) {}
