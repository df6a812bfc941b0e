#pragma once

// The order calls of DataParser, with the order records they return.

#include "app/data/online/data_parser.h"
#include "app/models/order/order_details_model.h"
#include "app/models/order/order_model.h"
