#include "app/modules/pos_categories/pos_categories_binding.h"

#include "app/modules/pos_categories/pos_categories_controller.h"

void PosCategoriesBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<PosCategoriesController>();
}
