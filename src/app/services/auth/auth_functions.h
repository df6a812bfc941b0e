#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorofwd.h>

// How one sign-in request ended.
struct SignInOutcome {
    // The back-end's token; none for a refusal and for a failure.
    std::optional<QString> token;
    // The request or the reading of its reply failed, and an alert has told the user why.
    bool failed = false;
};

// The sign-in request. It holds no state: make one for each call.
class AuthFunctions {
public:
    // The token the back-end gives for the pair, or none when it gives none (a refusal). When
    // the request or the reading of its reply fails, an error alert says so in one Arabic
    // sentence (the detail goes to the log) and the result is none as well.
    QCoro::Task<std::optional<QString>> getToken(QString email, QString password);
    // The same request, telling a failure (already shown) from a refusal.
    QCoro::Task<SignInOutcome> requestToken(QString email, QString password);
};
