#include "support/core/board_fixture.h"

#include "app/modules/home/home_binding.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"

namespace board {

HomeController& open() {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<HomeBinding>(), {}},
                    {QStringLiteral("/login"), nullptr, {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    pos::test::flushDeletes();
    return *pos::Registry::find<HomeController>();
}

void signOut() {
    pos::RouteStack::instance().clearAndPush(QStringLiteral("/login"));
    pos::test::flushDeletes();
}

HomeController& open(const QString& configJson) {
    HomeController& home = open();
    if (!configJson.isEmpty())
        home.config = config(configJson.toUtf8().constData());
    return home;
}

} // namespace board
