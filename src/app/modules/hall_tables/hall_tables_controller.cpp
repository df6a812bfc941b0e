#include "app/modules/hall_tables/hall_tables_controller.h"

HallTablesController::HallTablesController(QObject* parent)
    : QObject(parent) {}
