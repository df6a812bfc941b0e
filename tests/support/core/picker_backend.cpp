#include "support/core/picker_backend.h"

#include "app/data/online/api_request.h"
#include "support/core/board_fixture.h"
#include "support/core/requests_in_flight.h"

#include <QUrl>

namespace pos::test {

PickerBackend::PickerBackend(const QString& configJson) {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
    board::openIdle(configJson);
}

PickerBackend::~PickerBackend() {
    waitForRequestsToEnd();
    board::signOut();
}

QStringList PickerBackend::sent() const {
    QStringList lines;
    for (const auto& request : backend.requests()) {
        QString line = QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        if (!request.rawQuery.isEmpty())
            line += QLatin1Char('?') + QUrl::fromPercentEncoding(request.rawQuery);
        lines << line;
    }
    return lines;
}

} // namespace pos::test
