#include "support/core/board_fixture.h"

#include "app/modules/home/home_binding.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"

#include <QCoreApplication>
#include <QEvent>

namespace board {
namespace {

class IdleBoard : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override { registrar.lazyPut<HomeController>(); }
};

HomeController& openWith(std::shared_ptr<pos::Binding> binding, const QString& configJson) {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::move(binding), {}},
                    {QStringLiteral("/login"), nullptr, {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HomeController& open(const QString& configJson) {
    return openWith(std::make_shared<HomeBinding>(), configJson);
}

ConfigModel config(const char* json) {
    return ConfigModel::fromJson(nlohmann::json::parse(json));
}

void signInOwner(HomeController& home) {
    home.vendorProfile.set(ProfileModel{});
    home.userType.set(1);
}

void signInEmployee(HomeController& home, const OptText& modules, bool hasRole) {
    EmployeeProfileModel employee;
    if (hasRole) {
        Role role;
        role.modules = modules;
        employee.role = role;
    }
    home.employeeProfile.set(employee);
    home.userType.set(2);
}

void signIn(HomeController& home, const QString& who) {
    if (who == QLatin1String("owner"))
        signInOwner(home);
    else if (who == QLatin1String("no role"))
        signInEmployee(home, QString(), false);
    else if (who == QLatin1String("no modules"))
        signInEmployee(home, std::nullopt);
    else if (who != QLatin1String("unknown"))
        signInEmployee(home, who);
}

} // namespace board
