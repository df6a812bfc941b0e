#include "support/ui/screen_world.h"

#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/board_fixture.h"
#include "support/core/order_details_fixture.h"

#include <QCoreApplication>

namespace pos::test {

std::unique_ptr<AppWindow> openRoutesWindow(const QString& who, const char* configJson,
                                            const pos::Clock* overlayClock) {
    MyApp::applyTheme();
    auto& stack = pos::RouteStack::instance();
    std::vector<pos::RoutePage> pages = AppPages::routes();
    for (auto& page : pages)
        if (page.name == QLatin1String("/home"))
            page = {page.name, std::make_shared<IdleBoardBinding>(),
                    []() -> QObject* { return new QWidget; }};
    stack.setPages(std::move(pages));
    auto window = std::make_unique<AppWindow>(QSize(1400, 900), overlayClock);
    stack.clearAndPush(QStringLiteral("/home"));
    HomeController& home = *pos::Registry::find<HomeController>();
    home.config = board::config(configJson);
    board::signIn(home, who);
    return window;
}

ScreenWorld::ScreenWorld() {
    backend.useAsApi();
    backend.setDefaultReply({200, R"({"status":true,"data":[]})"});
    ApiRequest::createSignedInClient(QStringLiteral("token"));
}

ScreenWorld::~ScreenWorld() {
    board::signOut();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApiRequest::dropSignedInClient();
}

} // namespace pos::test
