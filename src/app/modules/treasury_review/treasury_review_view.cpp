#include "app/modules/treasury_review/treasury_review_view.h"

#include "app/modules/treasury_review/treasury_review_controller.h"
#include "platform/core/navigation/registry.h"

TreasuryReviewView::TreasuryReviewView()
    : PlaceholderPage(QStringLiteral("/treasury-review"))
    , controller_(pos::Registry::find<TreasuryReviewController>()) {}
