#pragma once

// The customer and address calls of DataParser, with their records.

#include "app/data/online/data_parser.h"
#include "app/models/public/customer_search_model.h"
