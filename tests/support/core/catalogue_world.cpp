#include "support/core/catalogue_world.h"

#include "app/data/online/api_request.h"
#include "platform/core/navigation/registry.h"
#include "support/core/board_fixture.h"
#include "support/core/order_details_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/core/sent_lines.h"

#include <QCoreApplication>

namespace pos::test {

CatalogueWorld::CatalogueWorld(std::vector<pos::RoutePage> screens, bool recordAlerts) {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
    if (recordAlerts)
        dialogs = std::make_unique<RecordingDialogs>();
    screens.push_back({QStringLiteral("/home"), std::make_shared<IdleBoardBinding>(), {}});
    screens.push_back({QStringLiteral("/login"), nullptr, {}});
    auto& stack = RouteStack::instance();
    stack.setPages(std::move(screens));
    stack.clearAndPush(QStringLiteral("/home"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    board::signInOwner(*Registry::find<HomeController>());
}

CatalogueWorld::~CatalogueWorld() {
    waitForRequestsToEnd();
    board::signOut();
}

void CatalogueWorld::leave() {
    RouteStack::instance().back();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList CatalogueWorld::sent() const {
    return sentLines(backend);
}

QStringList CatalogueWorld::fields(const RecordedRequest& request) {
    QStringList lines;
    for (const auto& part : request.parts)
        lines << part.name + QLatin1Char('=') + part.value;
    return lines;
}

QStringList CatalogueWorld::alerts() const {
    QStringList lines;
    if (dialogs) {
        for (const auto& alert : dialogs->alerts)
            lines << alert.title + QStringLiteral(": ") + alert.message;
    }
    return lines;
}

} // namespace pos::test
