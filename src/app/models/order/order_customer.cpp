#include "app/models/order/order_customer.h"

#include "app/models/reading/fields.h"

Customer Customer::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .id = f.integer("id"),
        .fName = f.text("f_name"),
        .lName = f.text("l_name"),
        .phone = f.text("phone"),
        .email = f.text("email"),
        .image = f.text("image"),
        .isPhoneVerified = f.integer("is_phone_verified"),
        .emailVerifiedAt = f.text("email_verified_at"),
        .createdAt = f.text("created_at"),
        .updatedAt = f.text("updated_at"),
        .cmFirebaseToken = f.text("cm_firebase_token"),
        .status = f.integer("status"),
        .orderCount = f.integer("order_count"),
        .loginMedium = f.text("login_medium"),
        .socialId = f.text("social_id"),
        .zoneId = f.textForm("zone_id"),
        .walletBalance = f.integer("wallet_balance"),
        .loyaltyPoint = f.integer("loyalty_point"),
        .refCode = f.text("ref_code"),
        .refBy = f.text("ref_by"),
        .tempToken = f.text("temp_token"),
        .currentLanguageKey = f.text("current_language_key"),
    };
}

DeliveryAddress DeliveryAddress::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .contactPersonName = f.text("contact_person_name"),
        .contactPersonNumber = f.text("contact_person_number"),
        .addressType = f.text("address_type"),
        .address = f.text("address"),
        .floor = f.text("floor"),
        .road = f.text("road"),
        .house = f.text("house"),
        .deliveryFee = f.lenientDecimal("deliveryFee"),
        .distance = f.text("distance"),
        .longitude = f.text("longitude"),
        .latitude = f.text("latitude"),
    };
}
