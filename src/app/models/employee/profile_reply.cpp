#include "app/models/employee/profile_reply.h"

#include "app/models/reading/fields.h"

SignedInProfile readProfileReply(const nlohmann::json& reply) {
    const reading::Fields f(reply);
    const nlohmann::json* type = f.find("type");
    if (type != nullptr && *type == "employee")
        return f.requiredRecord<EmployeeProfileModel>("data");
    return f.requiredRecord<ProfileModel>("data");
}
