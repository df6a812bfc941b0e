#include "app/modules/units/units_controller.h"

UnitsController::UnitsController(MasterDataKeys masterDataKey, QObject* parent)
    : QObject(parent)
    , masterDataKey_(masterDataKey) {}
