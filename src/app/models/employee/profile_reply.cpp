#include "app/models/employee/profile_reply.h"

#include "app/models/reading/fields.h"

SignedInProfile readProfileReply(const reading::Value& reply) {
    const reading::Fields f(reply);
    const reading::Value* type = f.find("type");
    if (type != nullptr && type->isString() && type->string() == "employee")
        return f.requiredRecord<EmployeeProfileModel>("data");
    return f.requiredRecord<ProfileModel>("data");
}
