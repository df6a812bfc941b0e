#pragma once

#include "app/core/widgets/drop_down_button.h"
#include "app/enums/order_types.h"
#include "app/enums/payment_method.h"

#include <vector>

// The order types the signed-in user may take, in the order the till offers them.
std::vector<pos::DropDownItem<OrderTypes>> tillOrderTypeItems();
// The payment methods of the full cart panel ("كاش" only for supervisors and cashiers) and of the
// narrow one ("كاش" and "فيزا" for everybody, the rest for call-centre staff and supervisors).
std::vector<pos::DropDownItem<PaymentMethod>> tillPaymentItems(bool narrow);
