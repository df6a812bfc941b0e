#pragma once

#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace pos::test {

// A signed-in fake back-end with an idle board on the route stack and the catalogue's screens
// above it, for one test. Controller tests record the alerts (`recordAlerts`); screen tests leave
// them to the window's overlay layer.
class CatalogueWorld {
public:
    CatalogueWorld(std::vector<pos::RoutePage> screens, bool recordAlerts = true);
    ~CatalogueWorld();

    // Pushes the route above the board and gives its controller, built and started.
    template <typename Controller> Controller& open(const QString& route, RouteArgument arg = {}) {
        if (!RouteStack::instance().push(route, std::move(arg)))
            qFatal("the route could not be opened");
        return *Registry::find<Controller>();
    }
    // Leaves the top screen and lets its controllers go.
    void leave();

    // One line a request: the method, the path and the query decoded.
    QStringList sent() const;
    // The multipart fields of a request, as "name=value".
    static QStringList fields(const RecordedRequest& request);
    // The alerts shown, as "title: message".
    QStringList alerts() const;

    FakeBackend backend;
    std::unique_ptr<RecordingDialogs> dialogs;
};

} // namespace pos::test
