#include "platform/core/navigation/registry.h"

#include "platform/core/navigation/route_stack.h"

#include <QLoggingCategory>
#include <string>

namespace pos {

Q_LOGGING_CATEGORY(lcRegistry, "pos.registry")

namespace {

RouteEntry* topmostWith(std::type_index type) {
    const auto& entries = RouteStack::instance().entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if ((*it)->hasRegistered(type))
            return it->get();
    }
    return nullptr;
}

} // namespace

QObject* Registry::findObject(std::type_index type) {
    RouteEntry* entry = topmostWith(type);
    if (entry == nullptr)
        throw NotRegistered(std::string("not registered: ") + type.name());
    try {
        return entry->instance(type);
    } catch (const BadRouteArgument& error) {
        qCWarning(lcRegistry) << "cannot build a controller of" << entry->name() << ":"
                              << error.what();
        throw;
    }
}

QObject* Registry::tryFindObject(std::type_index type) noexcept {
    try {
        return findObject(type);
    } catch (const NavigationError&) {
        return nullptr;
    } catch (const std::exception& error) {
        qCWarning(lcRegistry) << "building a controller failed:" << error.what();
        return nullptr;
    }
}

bool Registry::isRegistered(std::type_index type) {
    return topmostWith(type) != nullptr;
}

} // namespace pos
