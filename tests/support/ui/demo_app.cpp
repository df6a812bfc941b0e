#include "support/ui/demo_app.h"

#include "app/modules/home/home_controller.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"

#include <QTest>

namespace pos::test {

DemoApp::DemoApp(QSize size, const QString& account, DemoRoute route)
    : world_(std::make_unique<DemoWorld>(route)) {
    if (!world_->signIn(account))
        return;
    auto& stack = pos::RouteStack::instance();
    stack.setPages(AppPages::routes());
    app_ = std::make_unique<AppWindow>(size);
    stack.clearAndPush(QStringLiteral("/home"));
    HomeController& home = *pos::Registry::find<HomeController>();
    ready_ = QTest::qWaitFor([&home] { return !home.isLoading(); });
}

DemoApp::~DemoApp() {
    waitForRequestsToEnd();
    pos::RouteStack::instance().clear();
    app_.reset();
    flushDeletes();
    ApiRequest::dropSignedInClient();
    world_.reset();
}

} // namespace pos::test
