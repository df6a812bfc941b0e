#pragma once

// The table, waiter, payment and log calls of DataParser, with their records.

#include "app/data/online/data_parser.h"
#include "app/models/order/master_data.h"
#include "app/models/order/order_payment.h"
