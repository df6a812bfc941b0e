#pragma once

#include "platform/core/navigation/route_stack.h"
#include "support/core/catalogue_world.h"
#include "support/ui/app_window.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace catalogue {

// The catalogue's screens in a main window with its overlay layer, right to left as the
// application lays out, over the fake back-end.
struct CatalogueWindow {
    explicit CatalogueWindow(std::vector<pos::RoutePage> screens, QSize size = {1400, 900})
        : world(std::move(screens), false)
        , app(size) {
        app.window().setLayoutDirection(Qt::RightToLeft);
    }

    // Pushes the route and gives its screen once shown.
    template <typename View> View& open(const QString& route, pos::RouteArgument arg = {}) {
        if (!pos::RouteStack::instance().push(route, std::move(arg)))
            qFatal("the route could not be opened");
        auto* view = app.window().findChild<View*>();
        if (!view)
            qFatal("the screen is not shown");
        return *view;
    }

    // Saves the window's picture under POS_SCREENSHOT_DIR; false when that is not set.
    bool screenshot(const QString& name);

    pos::test::CatalogueWorld world;
    pos::test::AppWindow app;
};

// A route of the table with its binding and its screen.
template <typename View, typename Binding, typename... Args>
pos::RoutePage page(const char* route, Args&... args) {
    return {QString::fromLatin1(route), std::make_shared<Binding>(args...),
            [] { return static_cast<QObject*>(new View); }};
}

} // namespace catalogue
