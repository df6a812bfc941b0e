#include "sign_in_fixture.h"

#include "app/data/online/api_request.h"
#include "app/modules/login/login_binding.h"
#include "platform/core/key_value_store.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"
#include "support/core/memory_credential_store.h"

#include <QCoreApplication>

namespace signin_test {
namespace {

class EmptyBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar&) override {}
};

pos::RoutePage pageOf(const QString& name, std::shared_ptr<pos::Binding> binding) {
    return {name, std::move(binding), [] { return static_cast<QObject*>(nullptr); }};
}

} // namespace

SignInWorld::SignInWorld()
    : dialogs(std::make_unique<pos::test::RecordingDialogs>()) {
    backend.useAsApi();
    auto& stack = pos::RouteStack::instance();
    stack.setPages({pageOf(QStringLiteral("/login"), std::make_shared<LoginBinding>()),
                    pageOf(QStringLiteral("/home"), std::make_shared<EmptyBinding>())});
    stack.setStartPage([] { return static_cast<QObject*>(nullptr); });
    stack.clearAndPush(QStringLiteral("/login"));
}

SignInWorld::~SignInWorld() {
    pos::RouteStack::instance().clear();
    pos::test::flushDeletes();
    ApiRequest::resetClients();
}

LoginController& SignInWorld::controller() {
    return *pos::Registry::find<LoginController>();
}

void SignInWorld::acceptToken(const QByteArray& token) {
    backend.reply("POST", kLoginPath, 200, R"({"token":")" + token + R"("})");
}

void SignInWorld::remember(const QString& email, const QString& password) {
    pos::keyValueStore().setValue(pos::KeyValueStore::email, email);
    credentials.store().entries.insert(QStringLiteral("password"), password);
}

QStringList SignInWorld::routes() const {
    return pos::RouteStack::instance().names();
}

QStringList SignInWorld::alertMessages() const {
    QStringList messages;
    for (const auto& alert : dialogs->alerts)
        messages << alert.message;
    return messages;
}

} // namespace signin_test
