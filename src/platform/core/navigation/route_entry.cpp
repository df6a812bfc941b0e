#include "platform/core/navigation/route_entry.h"

#include <QCoreApplication>

namespace pos {

RouteEntry::RouteEntry(quint64 id, QString name, RouteArgument argument, PageFactory page)
    : id_(id)
    , name_(std::move(name))
    , argument_(std::move(argument))
    , page_(std::move(page)) {}

RouteEntry::~RouteEntry() {
    // A controller may be the one whose method left the route (a "back" from inside a handler),
    // so it is deleted once control returns to the event loop. Later builds may lean on earlier
    // ones, hence the reverse order.
    for (auto it = buildOrder_.rbegin(); it != buildOrder_.rend(); ++it) {
        if (QCoreApplication::instance() != nullptr)
            (*it)->deleteLater();
        else
            delete *it;
    }
}

void RouteEntry::registerFactory(std::type_index type, ControllerFactory factory) {
    auto& registration = registrations_[type];
    registration.factory = std::move(factory);
}

bool RouteEntry::hasRegistered(std::type_index type) const {
    return registrations_.find(type) != registrations_.end();
}

bool RouteEntry::isBuilt(std::type_index type) const {
    const auto it = registrations_.find(type);
    return it != registrations_.end() && it->second.instance != nullptr;
}

QObject* RouteEntry::instance(std::type_index type) {
    auto it = registrations_.find(type);
    if (it == registrations_.end())
        return nullptr;
    if (it->second.instance == nullptr) {
        // The factory may look up other controllers, which can add registrations: copy it first.
        const ControllerFactory factory = it->second.factory;
        QObject* built = factory(argument_).release();
        registrations_[type].instance = built;
        buildOrder_.push_back(built);
        return built;
    }
    return it->second.instance;
}

} // namespace pos
