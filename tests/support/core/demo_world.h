#pragma once

#include "app/data/online/api_request.h"
#include "app/services/auth/auth_functions.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/demo_backend_process.h"
#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"

#include <memory>

namespace pos::test {

// How the client reaches the demo: directly, or through the tests' fake back-end as a proxy that
// can drop or hold the reply to a request the demo has stored.
enum class DemoRoute { direct, throughProxy };

// A demo back-end process, with the client's requests and real-time client pointed at it for the
// scope's lifetime.
struct DemoWorld {
    explicit DemoWorld(DemoRoute route = DemoRoute::direct) {
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = backend.baseUrl();
        settings.realtimeHost = backend.realtimeHost();
        settings.realtimeKey = QStringLiteral("0123456789abcdef0123");
        settings.mapsImageBase =
            backend.baseUrl().toString() + QStringLiteral("maps/api/staticmap");
        settings.mapsKey = QStringLiteral("demo-maps-key");
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();
        if (route == DemoRoute::throughProxy) {
            proxy = std::make_unique<FakeBackend>();
            proxy->forwardTo(backend.baseUrl());
            proxy->useAsApi();
        }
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

    DemoBackendProcess backend;
    ScopedKeyValueStore store;
    ScopedInstallationSettings restore;
    // In front of the demo, with DemoRoute::throughProxy.
    std::unique_ptr<FakeBackend> proxy;
};

} // namespace pos::test
