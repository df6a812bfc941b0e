#include "app/services/session/signed_in_state.h"

#include "app/core/constants/permission_keys.h"
#include "app/data/config/settings.h"
#include "app/enums/order_types.h"
#include "app/models/order/order_details_model.h"
#include "platform/core/navigation/registry.h"

namespace {

QString joinName(const OptText& first, const OptText& last) {
    return first.value_or(QString()) + QLatin1Char(' ') + last.value_or(QString());
}

// The answers to what the captions, the records and Settings ask of the sign-in: whichever state
// is registered at the moment of the question.
bool restaurantModeNow() {
    const SignedInState* state = SignedInState::tryCurrent();
    return state == nullptr || state->isRestaurant();
}

bool holdsAdminNow() {
    const SignedInState* state = SignedInState::tryCurrent();
    return state != nullptr && state->holdsAny({permission::admin});
}

Settings::SignIn signInNow() {
    SignedInState& state = SignedInState::current();
    return {state, state, state.config};
}

} // namespace

SignedInState::SignedInState(QObject* parent)
    : QObject(parent) {
    OrderTypesX::restaurantMode = &restaurantModeNow;
    Order::holdsAdmin = &holdsAdminNow;
    Settings::signIn = &signInNow;
}

bool SignedInState::holdsAny(const QStringList& keys) const {
    if (userType() == userTypeOwner)
        return true;
    const auto& employee = employeeProfile();
    if (!employee || !employee->role || !employee->role->modules)
        return false;
    const QString& modules = *employee->role->modules;
    for (const QString& key : keys) {
        if (modules.contains(key))
            return true;
    }
    return false;
}

bool SignedInState::isRestaurant() const {
    return !config || config->isRestaurant;
}

QString SignedInState::userName() const {
    if (userType() != userTypeOwner) {
        const auto& employee = employeeProfile();
        return employee ? joinName(employee->fName, employee->lName) : joinName({}, {});
    }
    const auto& owner = vendorProfile();
    return owner ? joinName(owner->fName, owner->lName) : joinName({}, {});
}

void SignedInState::replaceConfig(ConfigModel replacement) {
    config = std::move(replacement);
    Q_EMIT configReplaced();
}

SignedInState& SignedInState::current() {
    return *pos::Registry::find<SignedInState>();
}

SignedInState* SignedInState::tryCurrent() {
    return pos::Registry::tryFind<SignedInState>();
}
