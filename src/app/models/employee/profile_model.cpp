#include "app/models/employee/profile_model.h"

#include "app/models/json_writing.h"
#include "app/models/public/delivery_men_model.h"
#include "app/models/reading/fields.h"

#include <nlohmann/json.hpp>

ProfileModel ProfileModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    ProfileModel m;
    m.id = f.integer("id");
    m.fName = f.text("f_name");
    m.lName = f.text("l_name");
    m.phone = f.text("phone");
    m.email = f.text("email");
    m.employeeRoleId = f.integer("employee_role_id");
    m.status = f.integer("status");
    return m;
}

nlohmann::ordered_json ProfileModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["f_name"] = nullable(fName);
    json["l_name"] = nullable(lName);
    json["phone"] = nullable(phone);
    json["email"] = nullable(email);
    json["password"] = nullable(password);
    json["employee_role_id"] = nullable(employeeRoleId);
    return json;
}

QString ProfileModel::name() const {
    return personName(fName, lName);
}

Role Role::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    Role m;
    m.id = f.integer("id");
    m.name = f.text("name");
    m.modules = f.text("modules");
    m.status = f.integer("status");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.restaurantId = f.integer("restaurant_id");
    return m;
}

nlohmann::ordered_json Role::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["name"] = nullable(name);
    json["modules"] = nullable(modules);
    json["status"] = nullable(status);
    json["created_at"] = nullable(createdAt);
    json["updated_at"] = nullable(updatedAt);
    json["restaurant_id"] = nullable(restaurantId);
    return json;
}

EmployeeProfileModel EmployeeProfileModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    EmployeeProfileModel m;
    m.id = f.integer("id");
    m.fName = f.text("f_name");
    m.lName = f.text("l_name");
    m.phone = f.text("phone");
    m.email = f.text("email");
    m.image = f.text("image");
    m.employeeRoleId = f.integer("employee_role_id");
    m.vendorId = f.integer("vendor_id");
    m.restaurantId = f.integer("restaurant_id");
    m.status = f.integer("status");
    f.nullOnly("firebase_token");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.role = f.record<Role>("role");
    return m;
}

nlohmann::ordered_json EmployeeProfileModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["f_name"] = nullable(fName);
    json["l_name"] = nullable(lName);
    json["phone"] = nullable(phone);
    json["email"] = nullable(email);
    json["image"] = nullable(image);
    json["employee_role_id"] = nullable(employeeRoleId);
    json["vendor_id"] = nullable(vendorId);
    json["restaurant_id"] = nullable(restaurantId);
    json["status"] = nullable(status);
    json["firebase_token"] = nullptr;
    json["created_at"] = nullable(createdAt);
    json["updated_at"] = nullable(updatedAt);
    if (role)
        json["role"] = role->toJson();
    return json;
}

QString EmployeeProfileModel::name() const {
    return personName(fName, lName);
}

EmployeeModel EmployeeModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.integer("id"), f.text("f_name"), f.text("l_name"), f.text("phone"), f.text("email")};
}

nlohmann::ordered_json EmployeeModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["f_name"] = nullable(fName);
    json["l_name"] = nullable(lName);
    json["phone"] = nullable(phone);
    json["email"] = nullable(email);
    return json;
}

RoleModel RoleModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.requiredInteger("id"), f.requiredText("name")};
}
