#include "app/modules/treasury_review/treasury_review_view.h"

#include "app/modules/treasury_review/treasury_review_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

TreasuryReviewView::TreasuryReviewView()
    : PlaceholderPage(route::treasuryReview)
    , controller_(pos::Registry::find<TreasuryReviewController>()) {}
