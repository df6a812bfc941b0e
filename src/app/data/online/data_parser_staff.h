#pragma once

// The staff and places calls of DataParser, with their records.

#include "app/data/online/data_parser.h"
#include "app/models/employee/profile_model.h"
#include "app/models/public/restaurant_model.h"
#include "app/models/zone/zone_model.h"
