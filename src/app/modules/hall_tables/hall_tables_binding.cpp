/*
 * Registers the controller that the hall view later finds in the registry.
 */
#include "app/modules/hall_tables/hall_tables_binding.h"

#include "app/modules/hall_tables/hall_tables_controller.h"

void HallTablesBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<HallTablesController>();
}
