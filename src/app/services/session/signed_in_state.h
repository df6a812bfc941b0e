#pragma once

#include "app/models/employee/profile_model.h"
#include "app/models/public/config_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

// The user type while the profile has not been read yet: neither the owner (1) nor an employee
// (2), so no permission test passes while it holds.
inline constexpr int userTypeUnknown = 0;
inline constexpr int userTypeOwner = 1;
inline constexpr int userTypeEmployee = 2;

// Who is signed in and what the vendor's configuration says, for every screen and rule. The
// board's binding registers it beside the board's controller, so it lives exactly as long as the
// board; the board fills it. Rules, settings, bars and screens ask it, never the board.
class SignedInState : public QObject {
    Q_OBJECT
public:
    explicit SignedInState(QObject* parent = nullptr);

    // userTypeOwner, userTypeEmployee, or userTypeUnknown until the profile has been read.
    pos::Observable<int> userType{userTypeUnknown};
    // Set when the owner signed in.
    pos::Observable<std::optional<ProfileModel>> vendorProfile{std::nullopt};
    // Set when an employee signed in; its role's modules grant the permissions.
    pos::Observable<std::optional<EmployeeProfileModel>> employeeProfile{std::nullopt};
    // Replaced whole, never edited in place; the settings screen swaps in a branch's configuration
    // through replaceConfig(), so that whoever shows what it decides hears of it.
    std::optional<ConfigModel> config;
    // Orders announced by the real-time alert and not yet looked at.
    pos::Observable<std::vector<qint64>> notifiedOrderIds;

    // The signed-in user's name as the bars show it: first and last name with a blank between,
    // the employee's unless the owner signed in.
    QString userName() const;

    // Whether the user holds any of `keys` (the names of permission_keys.h): the owner holds
    // every key; an employee holds the keys its role's modules text contains; nobody holds any
    // key before the profile has been read.
    bool holdsAny(const QStringList& keys) const;
    // Restaurant mode, as the configuration says; a restaurant while none has been read.
    bool isRestaurant() const;

    // Makes `replacement` the configuration every rule and screen reads from now on, and tells
    // whoever follows it. Readers ask at each use, so only what was drawn from it needs the signal.
    void replaceConfig(ConfigModel replacement);

    // The state registered now. Throws pos::NotRegistered while nobody is signed in.
    static SignedInState& current();
    // nullptr while nobody is signed in.
    static SignedInState* tryCurrent();

Q_SIGNALS:
    // The bars' refresh renewed the sign-in: whoever shows the signed-in data reloads it.
    void refreshed();
    // replaceConfig() put a new configuration in place.
    void configReplaced();
};
