#pragma once

#include <QString>
#include <any>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace pos {

// A route's argument: one value of any type, or nothing.
using RouteArgument = std::any;

class NavigationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lookup found no entry on the stack that registered the requested type.
class NotRegistered : public NavigationError {
public:
    using NavigationError::NavigationError;
};

// A route was given no argument, or one of another type, where its binding needs one.
class BadRouteArgument : public NavigationError {
public:
    using NavigationError::NavigationError;
};

// What a binding reads from its route's argument. The stack checks it before entering the route,
// so a wrong call is refused before any screen or controller exists.
class ArgumentRule {
public:
    // Reads nothing: whatever the caller passes is ignored.
    static ArgumentRule none() { return ArgumentRule(nullptr, true); }
    template <typename T> static ArgumentRule required() { return ArgumentRule(&typeid(T), false); }
    template <typename T> static ArgumentRule optional() { return ArgumentRule(&typeid(T), true); }

    bool accepts(const RouteArgument& argument) const {
        if (!argument.has_value())
            return optional_;
        return type_ == nullptr || argument.type() == *type_;
    }

private:
    ArgumentRule(const std::type_info* type, bool optional)
        : type_(type)
        , optional_(optional) {}

    const std::type_info* type_;
    bool optional_;
};

template <typename T> T requiredArgument(const RouteArgument& argument) {
    if (const T* value = std::any_cast<T>(&argument))
        return *value;
    throw BadRouteArgument(argument.has_value() ? "route argument of the wrong type"
                                                : "route argument missing");
}

template <typename T> std::optional<T> optionalArgument(const RouteArgument& argument) {
    if (!argument.has_value())
        return std::nullopt;
    return requiredArgument<T>(argument);
}

} // namespace pos
