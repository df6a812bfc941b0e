#pragma once

#include "platform/core/navigation/route_entry.h"

#include <memory>
#include <type_traits>

namespace pos {

// What a binding sees while it registers: the entry being entered.
class Registrar {
public:
    explicit Registrar(RouteEntry& entry)
        : entry_(entry) {}

    // Registers T, built by the factory from the route's argument at T's first lookup.
    template <typename T, typename Factory> void lazyPut(Factory factory) {
        static_assert(std::is_base_of_v<QObject, T>, "controllers are QObjects");
        entry_.registerFactory(typeid(T), [factory = std::move(factory)](const RouteArgument& arg) {
            return std::unique_ptr<QObject>(factory(arg).release());
        });
    }

    // Registers T, built with its default constructor at its first lookup.
    template <typename T> void lazyPut() {
        lazyPut<T>([](const RouteArgument&) { return std::make_unique<T>(); });
    }

    // Registers T, built by the factory at its first lookup, which then starts the controller's
    // loads with its onInit().
    template <typename T, typename Factory> void lazyPutStarted(Factory factory) {
        lazyPut<T>([factory = std::move(factory)](const RouteArgument&) {
            std::unique_ptr<T> controller = factory();
            controller->onInit();
            return controller;
        });
    }
    template <typename T> void lazyPutStarted() {
        lazyPutStarted<T>([] { return std::make_unique<T>(); });
    }

    // Registers Controller, built from the route's argument of type Argument.
    template <typename Controller, typename Argument> void lazyPutFromArgument() {
        lazyPut<Controller>([](const RouteArgument& argument) {
            return std::make_unique<Controller>(requiredArgument<Argument>(argument));
        });
    }

    // The same for an argument that may be absent: the controller gets an empty optional.
    template <typename Controller, typename Argument> void lazyPutFromOptionalArgument() {
        lazyPut<Controller>([](const RouteArgument& argument) {
            return std::make_unique<Controller>(optionalArgument<Argument>(argument));
        });
    }

private:
    RouteEntry& entry_;
};

// Registers a route's controllers when the route is entered; one instance per route-table entry.
class Binding {
public:
    virtual ~Binding() = default;
    virtual void dependencies(Registrar& registrar) = 0;
    virtual ArgumentRule argumentRule() const { return ArgumentRule::none(); }
};

} // namespace pos
