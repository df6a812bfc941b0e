#include "platform/ui/route_host.h"

#include "platform/core/navigation/route_stack.h"

#include <QLoggingCategory>

namespace pos {

Q_LOGGING_CATEGORY(lcRouteHost, "pos.routes.host")

RouteHost::RouteHost(RouteStack& stack, QWidget* parent)
    : QStackedWidget(parent)
    , stack_(stack) {
    connect(&stack_, &RouteStack::changed, this, &RouteHost::sync);
    sync();
}

RouteHost::~RouteHost() = default;

// A screen may change the stack while it is being built (the splash leaves at once when there is
// nothing to wait for); the pass is then repeated until the pages match the stack.
void RouteHost::sync() {
    if (syncing_) {
        dirty_ = true;
        return;
    }
    syncing_ = true;
    do {
        dirty_ = false;
        syncOnce();
    } while (dirty_);
    syncing_ = false;
}

void RouteHost::syncOnce() {
    for (auto it = pages_.begin(); it != pages_.end();) {
        if (stack_.contains(it.key())) {
            ++it;
            continue;
        }
        // A screen may be the sender of the click that left it.
        removeWidget(it.value());
        it.value()->deleteLater();
        it = pages_.erase(it);
    }

    QList<quint64> ids;
    for (const auto& entry : stack_.entries())
        ids << entry->id();
    for (int index = 0; index < ids.size(); ++index) {
        const quint64 id = ids.at(index);
        if (pages_.contains(id))
            continue;
        QWidget* page = build(id);
        if (!stack_.contains(id)) {
            page->deleteLater();
            dirty_ = true;
            return;
        }
        pages_.insert(id, page);
        insertWidget(index, page);
    }
    if (!ids.isEmpty())
        setCurrentWidget(pages_.value(ids.last()));
}

QWidget* RouteHost::build(quint64 entryId) {
    // A copy: the screen may remove its own entry, and the factory with it, while being built.
    PageFactory factory;
    QString name;
    for (const auto& entry : stack_.entries()) {
        if (entry->id() == entryId) {
            factory = entry->page();
            name = entry->name();
        }
    }
    QObject* built = nullptr;
    try {
        if (factory)
            built = factory();
    } catch (const std::exception& error) {
        qCWarning(lcRouteHost) << "the screen of" << name << "failed:" << error.what();
    }
    if (auto* page = qobject_cast<QWidget*>(built))
        return page;
    delete built;
    return new QWidget;
}

} // namespace pos
