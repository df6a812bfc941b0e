#pragma once

#include "platform/core/navigation/route_argument.h"

#include <QObject>
#include <typeindex>
#include <typeinfo>

namespace pos {

// Type-keyed lookup of the controllers registered by the entries of the route stack. The topmost
// entry that registered a type answers; it builds its instance at the first lookup.
class Registry {
public:
    // Throws NotRegistered when no entry registered T, BadRouteArgument when T's entry cannot
    // read its argument.
    template <typename T> static T* find() {
        static_assert(std::is_base_of_v<QObject, T>, "controllers are QObjects");
        return static_cast<T*>(findObject(typeid(T)));
    }

    // nullptr where find() would throw.
    template <typename T> static T* tryFind() noexcept {
        static_assert(std::is_base_of_v<QObject, T>, "controllers are QObjects");
        return static_cast<T*>(tryFindObject(typeid(T)));
    }

    // Whether some entry registered T, without building it.
    template <typename T> static bool isRegistered() { return isRegistered(typeid(T)); }

private:
    static QObject* findObject(std::type_index type);
    static QObject* tryFindObject(std::type_index type) noexcept;
    static bool isRegistered(std::type_index type);
};

} // namespace pos
