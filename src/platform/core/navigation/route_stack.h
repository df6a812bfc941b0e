#pragma once

#include "platform/core/navigation/binding.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

namespace pos {

// A named route of the table: its name, its binding and the screen it shows.
struct RoutePage {
    QString name;
    std::shared_ptr<Binding> binding;
    PageFactory view;
};

// The navigation stack of the application. The main window's page stack follows it through
// changed(); controllers are found through the Registry, which reads this stack top-down.
// Pages die before their controllers: changed() lets the page host drop the pages of removed
// entries first, and only then are the entries' controllers released. A widget on a page may
// therefore hold a plain reference to its controller; one that can outlive the page (an overlay,
// a sheet) holds a QPointer.
class RouteStack : public QObject {
    Q_OBJECT
public:
    static RouteStack& instance();

    void setPages(std::vector<RoutePage> pages);
    // The page a restart shows (the splash screen).
    void setStartPage(PageFactory page);

    // An unknown route, or an argument its binding cannot read, is logged and refused (false):
    // the stack is left as it was.
    bool push(const QString& route, RouteArgument argument = {});
    // Pops the top entry and pushes the route in one step.
    bool replace(const QString& route, RouteArgument argument = {});
    // Empties the stack and pushes the route.
    bool clearAndPush(const QString& route, RouteArgument argument = {});
    // A page without a route name, with the controllers it registers.
    void pushPage(PageFactory page, const std::function<void(Registrar&)>& dependencies = {});
    // Pops the top entry. The last entry stays: the window never goes blank.
    bool back();
    // Empties the stack and shows the start page.
    void restart();
    void clear();

    const std::vector<std::unique_ptr<RouteEntry>>& entries() const { return entries_; }
    RouteEntry* top() const { return entries_.empty() ? nullptr : entries_.back().get(); }
    bool contains(quint64 entryId) const;
    // The route names from the bottom up; an unnamed page shows as an empty name.
    QStringList names() const;

Q_SIGNALS:
    // Emitted after every change, before the controllers of removed entries are released.
    void changed();

private:
    const RoutePage* pageNamed(const QString& route) const;
    std::unique_ptr<RouteEntry> enter(const QString& route, RouteArgument argument);
    std::vector<std::unique_ptr<RouteEntry>> takeAll();
    void pushEntry(std::unique_ptr<RouteEntry> entry,
                   std::vector<std::unique_ptr<RouteEntry>> removed);

    std::vector<RoutePage> pages_;
    PageFactory startPage_;
    std::vector<std::unique_ptr<RouteEntry>> entries_;
    quint64 nextId_ = 1;
};

} // namespace pos
