/*
 * Builds the till's drop-down entries for order types and payment methods from the permissions of
 * the current user. The lists are made anew on each call, so a change of permissions shows only
 * once a caller asks again.
 */
#include "app/modules/new_order/widgets/till_choices.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"

std::vector<pos::DropDownItem<OrderTypes>> tillOrderTypeItems() {
    std::vector<pos::DropDownItem<OrderTypes>> types;
    if (checkPermission({permission::callcenter}))
        types.push_back({OrderTypes::delivery, OrderTypesX::title(OrderTypes::delivery)});
    if (checkPermission({permission::cashier, permission::supervisor}))
        types.push_back({OrderTypes::pos, OrderTypesX::title(OrderTypes::pos)});
    // Takeaway needs no permission, so the list is never empty; when both checks above fail it is
    // the only entry.
    types.push_back({OrderTypes::takeaway, OrderTypesX::title(OrderTypes::takeaway)});
    return types;
}

std::vector<pos::DropDownItem<PaymentMethod>> tillPaymentItems(bool narrow) {
    std::vector<pos::DropDownItem<PaymentMethod>> items;
    const auto add = [&items](PaymentMethod method, const char* text) {
        items.push_back({method, QString::fromUtf8(text)});
    };
    // The narrow list has two entries or four: the last two come together under one check.
    // Scheduled payment is offered only here.
    if (narrow) {
        add(PaymentMethod::cash, "كاش");
        add(PaymentMethod::visa, "فيزا");
        if (checkPermission({permission::callcenter, permission::supervisor})) {
            add(PaymentMethod::cashOnDelivery, "كاش عند التوصيل");
            add(PaymentMethod::scheduled, "دفع مجدول");
        }
        return items;
    }
    if (checkPermission({permission::supervisor, permission::cashier}))
        add(PaymentMethod::cash, "كاش");
    // Visa is the one unconditional entry of the full list, which therefore holds one to three
    // entries. Cash, when allowed, stays ahead of it.
    add(PaymentMethod::visa, "فيزا");
    if (checkPermission({permission::callcenter}))
        add(PaymentMethod::cashOnDelivery, "كاش عند التوصيل");
    return items;
}
