#include "support/core/board_fixture.h"

#include "app/modules/home/home_binding.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"

namespace board {
namespace {

class IdleBoard : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override {
        HomeBinding::registerBoard(registrar, false);
    }
};

HomeController& openWith(std::shared_ptr<pos::Binding> binding, const QString& configJson) {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::move(binding), {}},
                    {QStringLiteral("/login"), nullptr, {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    pos::test::flushDeletes();
    HomeController& home = *pos::Registry::find<HomeController>();
    if (!configJson.isEmpty())
        home.config = config(configJson.toUtf8().constData());
    return home;
}

} // namespace

HomeController& open() {
    return openWith(std::make_shared<HomeBinding>(), {});
}

HomeController& openIdle(const QString& configJson) {
    return openWith(std::make_shared<IdleBoard>(), configJson);
}

void signOut() {
    pos::RouteStack::instance().clearAndPush(QStringLiteral("/login"));
    pos::test::flushDeletes();
}

HomeController& open(const QString& configJson) {
    return openWith(std::make_shared<HomeBinding>(), configJson);
}

} // namespace board
