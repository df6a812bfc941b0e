#pragma once

// The close-shift call of DataParser, with its record.

#include "app/data/online/data_parser.h"
#include "app/models/order/order_payment.h"
