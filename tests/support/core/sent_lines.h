#pragma once

#include "support/core/fake_backend.h"

#include <QStringList>
#include <QUrl>

namespace pos::test {

// What a fake back-end received, one line a request: the method, the path and the query decoded.
inline QStringList sentLines(const FakeBackend& backend) {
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
