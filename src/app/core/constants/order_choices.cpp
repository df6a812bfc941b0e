#include "app/core/constants/order_choices.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"

#include <algorithm>

std::vector<ChoiceEntry> orderStatuses() {
    return {
        {QStringLiteral("اختر حالة الطلب"), std::nullopt},
        {QStringLiteral("معلق"), QStringLiteral("pending")},
        {QStringLiteral("مؤكد"), QStringLiteral("confirmed")},
        {isResetaurant() ? QStringLiteral("يطهي") : QStringLiteral("يتم التجهيز"),
         QStringLiteral("processing")},
        {QStringLiteral("استلم"), QStringLiteral("picked_up")},
        {QStringLiteral("تم التوصيل"), QStringLiteral("delivered")},
        {QStringLiteral("مرتجع"), QStringLiteral("returned")},
        {QStringLiteral("ملغي"), QStringLiteral("canceled")},
    };
}

std::vector<ChoiceEntry> orderTypes() {
    const ChoiceEntry dineIn{QStringLiteral("صالة"), QStringLiteral("pos")};
    const ChoiceEntry delivery{QStringLiteral("توصيل"), QStringLiteral("delivery")};
    const ChoiceEntry takeaway{QStringLiteral("تيك اواي"), QStringLiteral("take_away")};
    const bool restaurant = isResetaurant();

    std::vector<ChoiceEntry> types{{QStringLiteral("اختر نوع الطلب"), std::nullopt}};
    const auto add = [&types](const ChoiceEntry& entry) {
        if (std::find(types.begin(), types.end(), entry) == types.end())
            types.push_back(entry);
    };
    if (checkPermission({permission::cashier})) {
        if (restaurant)
            add(dineIn);
        add(takeaway);
    }
    if (checkPermission({permission::callcenter})) {
        add(takeaway);
        add(delivery);
    }
    if (checkPermission({permission::supervisor})) {
        if (restaurant)
            add(dineIn);
        add(takeaway);
        add(delivery);
    }
    return types;
}
