#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorofwd.h>

// The sign-in request. It holds no state: make one for each call.
class AuthFunctions {
public:
    // The token the back-end gives for the pair, or none when it gives none (a refusal). When
    // the request or the reading of its reply fails, an error alert shows the failure's own
    // description and the result is none as well.
    QCoro::Task<std::optional<QString>> getToken(QString email, QString password);
};
