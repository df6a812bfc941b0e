#include "app/models/order/order_customer.h"

#include "app/models/reading/fields.h"

Customer Customer::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    Customer c;
    c.id = f.integer("id");
    c.fName = f.text("f_name");
    c.lName = f.text("l_name");
    c.phone = f.text("phone");
    c.email = f.text("email");
    c.image = f.text("image");
    c.isPhoneVerified = f.integer("is_phone_verified");
    c.emailVerifiedAt = f.text("email_verified_at");
    c.createdAt = f.text("created_at");
    c.updatedAt = f.text("updated_at");
    c.cmFirebaseToken = f.text("cm_firebase_token");
    c.status = f.integer("status");
    c.orderCount = f.integer("order_count");
    c.loginMedium = f.text("login_medium");
    c.socialId = f.text("social_id");
    c.zoneId = f.textForm("zone_id");
    c.walletBalance = f.integer("wallet_balance");
    c.loyaltyPoint = f.integer("loyalty_point");
    c.refCode = f.text("ref_code");
    c.refBy = f.text("ref_by");
    c.tempToken = f.text("temp_token");
    c.currentLanguageKey = f.text("current_language_key");
    return c;
}

DeliveryAddress DeliveryAddress::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    DeliveryAddress a;
    a.contactPersonName = f.text("contact_person_name");
    a.contactPersonNumber = f.text("contact_person_number");
    a.addressType = f.text("address_type");
    a.address = f.text("address");
    a.floor = f.text("floor");
    a.road = f.text("road");
    a.house = f.text("house");
    a.deliveryFee = f.lenientDecimal("deliveryFee");
    a.distance = f.text("distance");
    a.longitude = f.text("longitude");
    a.latitude = f.text("latitude");
    return a;
}
