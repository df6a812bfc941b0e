#include "app/modules/treasury_review/treasury_review_binding.h"

#include "app/modules/treasury_review/treasury_review_controller.h"

void TreasuryReviewBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<TreasuryReviewController>([](const pos::RouteArgument&) {
        auto controller = std::make_unique<TreasuryReviewController>();
        controller->onInit();
        return controller;
    });
}
