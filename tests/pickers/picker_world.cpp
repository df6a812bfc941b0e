/*
 * Prepares a signed-in session against the scripted back-end and turns the recorded requests and
 * alerts into lines a test can compare. The back-end becomes the API before the client and the
 * board are set up.
 */
#include "picker_world.h"

#include "app/data/online/api_request.h"
#include "support/core/board_fixture.h"
#include "support/core/requests_in_flight.h"

#include <QUrl>

namespace pickers {

PickerWorld::PickerWorld(const QString& configJson) {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
    board::openIdle(configJson);
}

// Waits for requests under way before signing out, while the members are still alive to answer
// them.
PickerWorld::~PickerWorld() {
    pos::test::waitForRequestsToEnd();
    board::signOut();
}

QStringList PickerWorld::sent() const {
    QStringList lines;
    for (const auto& request : backend.requests()) {
        QString line = QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        if (!request.rawQuery.isEmpty())
            line += QLatin1Char('?') + query(request);
        lines << line;
    }
    return lines;
}

QStringList PickerWorld::alerts() const {
    QStringList lines;
    for (const auto& alert : dialogs.alerts)
        lines << alert.title + QStringLiteral(": ") + alert.message;
    return lines;
}

// Decoded so that expected lines can be written as plain text.
QString query(const pos::test::RecordedRequest& request) {
    return QUrl::fromPercentEncoding(request.rawQuery);
}

} // namespace pickers
