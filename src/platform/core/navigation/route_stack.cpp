#include "platform/core/navigation/route_stack.h"

#include <QLoggingCategory>

namespace pos {

Q_LOGGING_CATEGORY(lcRoutes, "pos.routes")

RouteStack& RouteStack::instance() {
    static RouteStack stack;
    return stack;
}

void RouteStack::setPages(std::vector<RoutePage> pages) {
    pages_ = std::move(pages);
}

void RouteStack::setStartPage(PageFactory page) {
    startPage_ = std::move(page);
}

const RoutePage* RouteStack::pageNamed(const QString& route) const {
    for (const auto& page : pages_) {
        if (page.name == route)
            return &page;
    }
    return nullptr;
}

std::unique_ptr<RouteEntry> RouteStack::enter(const QString& route, RouteArgument argument) {
    const RoutePage* page = pageNamed(route);
    if (page == nullptr) {
        qCWarning(lcRoutes) << "refused unknown route" << route;
        return nullptr;
    }
    if (page->binding && !page->binding->argumentRule().accepts(argument)) {
        qCWarning(lcRoutes) << "refused" << route << "with a missing or wrong-typed argument";
        return nullptr;
    }
    auto entry = std::make_unique<RouteEntry>(nextId_++, route, std::move(argument), page->view);
    if (page->binding) {
        Registrar registrar(*entry);
        page->binding->dependencies(registrar);
    }
    return entry;
}

void RouteStack::pushEntry(std::unique_ptr<RouteEntry> entry,
                           std::vector<std::unique_ptr<RouteEntry>> removed) {
    entries_.push_back(std::move(entry));
    Q_EMIT changed();
    // Only now, once the views have let go of them.
    removed.clear();
}

std::vector<std::unique_ptr<RouteEntry>> RouteStack::takeAll() {
    // Top first, as if popped one by one.
    std::vector<std::unique_ptr<RouteEntry>> removed;
    while (!entries_.empty()) {
        removed.push_back(std::move(entries_.back()));
        entries_.pop_back();
    }
    return removed;
}

bool RouteStack::push(const QString& route, RouteArgument argument) {
    auto entry = enter(route, std::move(argument));
    if (!entry)
        return false;
    pushEntry(std::move(entry), {});
    return true;
}

bool RouteStack::replace(const QString& route, RouteArgument argument) {
    auto entry = enter(route, std::move(argument));
    if (!entry)
        return false;
    std::vector<std::unique_ptr<RouteEntry>> removed;
    if (!entries_.empty()) {
        removed.push_back(std::move(entries_.back()));
        entries_.pop_back();
    }
    pushEntry(std::move(entry), std::move(removed));
    return true;
}

bool RouteStack::clearAndPush(const QString& route, RouteArgument argument) {
    auto entry = enter(route, std::move(argument));
    if (!entry)
        return false;
    std::vector<std::unique_ptr<RouteEntry>> removed = takeAll();
    pushEntry(std::move(entry), std::move(removed));
    return true;
}

void RouteStack::pushPage(PageFactory page, const std::function<void(Registrar&)>& dependencies) {
    auto entry =
        std::make_unique<RouteEntry>(nextId_++, QString(), RouteArgument(), std::move(page));
    if (dependencies) {
        Registrar registrar(*entry);
        dependencies(registrar);
    }
    pushEntry(std::move(entry), {});
}

bool RouteStack::back() {
    if (entries_.size() < 2) {
        qCWarning(lcRoutes) << "back refused on the last screen";
        return false;
    }
    std::unique_ptr<RouteEntry> removed = std::move(entries_.back());
    entries_.pop_back();
    Q_EMIT changed();
    return true;
}

void RouteStack::restart() {
    std::vector<std::unique_ptr<RouteEntry>> removed = takeAll();
    pushEntry(std::make_unique<RouteEntry>(nextId_++, QString(), RouteArgument(), startPage_),
              std::move(removed));
}

void RouteStack::clear() {
    if (entries_.empty())
        return;
    std::vector<std::unique_ptr<RouteEntry>> removed = takeAll();
    Q_EMIT changed();
}

bool RouteStack::contains(quint64 entryId) const {
    for (const auto& entry : entries_) {
        if (entry->id() == entryId)
            return true;
    }
    return false;
}

QStringList RouteStack::names() const {
    QStringList names;
    for (const auto& entry : entries_)
        names << entry->name();
    return names;
}

} // namespace pos
