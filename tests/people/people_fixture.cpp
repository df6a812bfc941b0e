/*
 * Routes the API client to the fake back-end for the life of a test and flattens recorded alerts
 * into strings.
 */
#include "people_fixture.h"

#include "app/data/online/api_request.h"
#include "support/core/requests_in_flight.h"

PeopleFixture::PeopleFixture() {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("token"));
}

PeopleFixture::~PeopleFixture() {
    // The back-end is a member and outlives this body, so running requests can still finish
    // against it before the clients are reset.
    pos::test::waitForRequestsToEnd();
    ApiRequest::resetClients();
}

QStringList PeopleFixture::alerts() const {
    QStringList shown;
    for (const auto& alert : dialogs.alerts)
        shown << alert.title + QStringLiteral(": ") + alert.message;
    return shown;
}
