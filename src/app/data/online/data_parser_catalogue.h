#pragma once

// The catalogue and configuration calls of DataParser, with their records.

#include "app/data/online/data_parser.h"
#include "app/models/menue/meal_model.h"
#include "app/models/public/config_model.h"
