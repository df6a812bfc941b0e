#include "support/core/signed_in_fixture.h"

#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"
#include "support/core/readable_json.h"

#include <nlohmann/json.hpp>

namespace signed_in {

SignedInState& open(const QString& configJson) {
    signOut();
    pos::RouteStack::instance().pushPage(
        {}, [](pos::Registrar& registrar) { registrar.lazyPut<SignedInState>(); });
    SignedInState& state = SignedInState::current();
    if (!configJson.isEmpty())
        state.config = config(configJson.toUtf8().constData());
    return state;
}

void signOut() {
    pos::RouteStack::instance().clear();
    pos::test::flushDeletes();
}

ConfigModel config(const char* json) {
    return ConfigModel::fromJson(pos::test::parsed(json));
}

void signInOwner(SignedInState& state) {
    state.vendorProfile.set(ProfileModel{});
    state.userType.set(userTypeOwner);
}

void signInEmployee(SignedInState& state, const OptText& modules, bool hasRole) {
    EmployeeProfileModel employee;
    if (hasRole) {
        Role role;
        role.modules = modules;
        employee.role = role;
    }
    state.employeeProfile.set(employee);
    state.userType.set(userTypeEmployee);
}

void signIn(SignedInState& state, const QString& who) {
    if (who == QLatin1String("owner"))
        signInOwner(state);
    else if (who == QLatin1String("no role"))
        signInEmployee(state, QString(), false);
    else if (who == QLatin1String("no modules"))
        signInEmployee(state, std::nullopt);
    else if (who != QLatin1String("unknown"))
        signInEmployee(state, who);
}

} // namespace signed_in
