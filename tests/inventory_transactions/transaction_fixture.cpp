#include "transaction_fixture.h"

namespace transactions {

QStringList sent(const pos::test::FakeBackend& backend) {
    QStringList lines;
    for (const auto& request : backend.requests())
        lines << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path +
                     (request.rawQuery.isEmpty()
                          ? QString()
                          : QLatin1Char('?') + QString::fromUtf8(request.rawQuery));
    return lines;
}

} // namespace transactions
