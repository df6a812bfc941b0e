#include "app/modules/pos_categories/pos_categories_controller.h"

PosCategoriesController::PosCategoriesController(QObject* parent)
    : QObject(parent) {}
