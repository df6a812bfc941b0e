#pragma once

#include "app/models/employee/profile_model.h"

#include <variant>

// The signed-in profile: the owner's, or an employee's with the role that grants permissions.
using SignedInProfile = std::variant<ProfileModel, EmployeeProfileModel>;

// Reads the profile reply {"type", "data"}: "data" is an employee's profile when "type" is exactly
// "employee", and the owner's for any other type or none. "data" must be an object either way.
SignedInProfile readProfileReply(const reading::Value& reply);
