#pragma once

#include "app/data/online/api_request.h"
#include "app/services/auth/auth_functions.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/demo_backend_process.h"
#include "support/core/scoped_stores.h"

namespace pos::test {

// A demo back-end process, with the client's requests and real-time client pointed at it for the
// scope's lifetime.
struct DemoWorld {
    DemoWorld() {
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = backend.baseUrl();
        settings.realtimeHost = backend.realtimeHost();
        settings.realtimeKey = QStringLiteral("0123456789abcdef0123");
        settings.mapsImageBase =
            backend.baseUrl().toString() + QStringLiteral("maps/api/staticmap");
        settings.mapsKey = QStringLiteral("demo-maps-key");
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();
    }
    ~DemoWorld() { ApiRequest::resetClients(); }

    // Signs the demo account `account`@tendro.example in, as the sign-in screen does; false when
    // the back-end refused.
    bool signIn(const QString& account) {
        const auto token = await(AuthFunctions().getToken(
            account + QStringLiteral("@tendro.example"), QStringLiteral("demo1234")));
        if (token)
            ApiRequest::createSignedInClient(*token);
        return token.has_value();
    }

    DemoBackendProcess backend{QStringLiteral(POS_DEMO_BACKEND)};
    ScopedKeyValueStore store;
    ScopedInstallationSettings restore;
};

} // namespace pos::test
