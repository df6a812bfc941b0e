#include "app/modules/treasury_review/treasury_review_controller.h"

TreasuryReviewController::TreasuryReviewController(QObject* parent)
    : QObject(parent) {}
