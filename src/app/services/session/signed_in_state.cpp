#include "app/services/session/signed_in_state.h"

#include "platform/core/navigation/registry.h"

namespace {

QString joinName(const OptText& first, const OptText& last) {
    return first.value_or(QString()) + QLatin1Char(' ') + last.value_or(QString());
}

} // namespace

SignedInState::SignedInState(QObject* parent)
    : QObject(parent) {}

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
