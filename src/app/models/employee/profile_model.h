#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// The owner's profile; also a user of the staff screens and the body of the user and delivery-man
// forms.
struct ProfileModel {
    OptInt id;
    OptText fName;
    OptText lName;
    OptText phone;
    OptText email;
    // Set only by the forms; never read from a reply.
    OptText password;
    OptInt employeeRoleId;
    // Read, never written back.
    OptInt status;

    static ProfileModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
    QString name() const;
};

// The role of an employee; its module text grants the permissions.
struct Role {
    OptInt id;
    OptText name;
    OptText modules;
    OptInt status;
    OptText createdAt;
    OptText updatedAt;
    OptInt restaurantId;

    static Role fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// A signed-in employee with the role that grants permissions. It never holds a messaging token: a
// reply that carries one is malformed.
struct EmployeeProfileModel {
    OptInt id;
    OptText fName;
    OptText lName;
    OptText phone;
    OptText email;
    OptText image;
    OptInt employeeRoleId;
    OptInt vendorId;
    // The employee's branch.
    OptInt restaurantId;
    OptInt status;
    OptText createdAt;
    OptText updatedAt;
    std::optional<Role> role;

    static EmployeeProfileModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
    QString name() const;
};

// An entry of the vendor's employee list.
struct EmployeeModel {
    OptInt id;
    OptText fName;
    OptText lName;
    OptText phone;
    OptText email;

    static EmployeeModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// An entry of the role picker.
struct RoleModel {
    qint64 id = 0;
    QString name;

    static RoleModel fromJson(const reading::Value& json);
};
