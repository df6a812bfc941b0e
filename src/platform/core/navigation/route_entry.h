#pragma once

#include "platform/core/navigation/route_argument.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace pos {

// Builds a screen for an entry. It returns a widget; the core layer only hands it on.
using PageFactory = std::function<QObject*()>;
using ControllerFactory = std::function<std::unique_ptr<QObject>(const RouteArgument&)>;

// One entry of the route stack: a named route or an unnamed page, with the controllers its
// binding registered. Controllers are built at their first lookup and die with the entry.
class RouteEntry {
public:
    RouteEntry(quint64 id, QString name, RouteArgument argument, PageFactory page);
    ~RouteEntry();
    RouteEntry(const RouteEntry&) = delete;
    RouteEntry& operator=(const RouteEntry&) = delete;

    quint64 id() const { return id_; }
    // Empty for a page pushed without a route name.
    const QString& name() const { return name_; }
    const RouteArgument& argument() const { return argument_; }
    const PageFactory& page() const { return page_; }

    void registerFactory(std::type_index type, ControllerFactory factory);
    bool hasRegistered(std::type_index type) const;
    // The entry's instance of the type, built on first use from the entry's argument.
    QObject* instance(std::type_index type);
    bool isBuilt(std::type_index type) const;
    // The controllers built so far, in the order they were built.
    const std::vector<QObject*>& instances() const { return buildOrder_; }

private:
    struct Registration {
        ControllerFactory factory;
        QObject* instance = nullptr;
    };

    quint64 id_;
    QString name_;
    RouteArgument argument_;
    PageFactory page_;
    std::map<std::type_index, Registration> registrations_;
    std::vector<QObject*> buildOrder_;
};

} // namespace pos
