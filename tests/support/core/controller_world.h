#pragma once

#include "app/data/online/api_request.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"

namespace pos::test {

// What a controller test talks to: a fake back-end signed in to and the alerts it raises. Ending
// it waits for the requests still out, empties the route stack and signs out before the
// back-end goes.
struct ControllerWorld {
    ControllerWorld() {
        backend.useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
    }
    ~ControllerWorld() {
        waitForRequestsToEnd();
        pos::RouteStack::instance().clear();
        ApiRequest::dropSignedInClient();
    }
    ControllerWorld(const ControllerWorld&) = delete;
    ControllerWorld& operator=(const ControllerWorld&) = delete;

    FakeBackend backend;
    RecordingDialogs dialogs;
};

} // namespace pos::test
