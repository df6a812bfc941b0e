#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace pos::test {

using Call = std::function<QCoro::Task<>()>;

// One request exactly as it must leave: the query for every method, the multipart lines of a
// POST, the body text of the others (empty when there is none).
struct Sent {
    const char* name;
    Call call;
    QByteArray method;
    QString path;
    QByteArray query = {};
    QStringList form = {};
    QByteArray body = {};
};

// Every call of the request classes with the request it sends.
std::vector<Sent> everyCall();

} // namespace pos::test
