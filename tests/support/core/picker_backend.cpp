#include "support/core/picker_backend.h"

#include "app/data/online/api_request.h"
#include "support/core/board_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/core/sent_lines.h"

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
    return sentLines(backend);
}

} // namespace pos::test
