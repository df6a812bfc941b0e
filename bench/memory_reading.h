#pragma once

// How the memory benchmarks read a process, the same in every program they measure.
#include <QByteArray>
#include <QFile>

namespace bench {

// How long a program is left idle after its screen is shown before its memory is read: the
// steady state, with no call made to hand memory back just before.
constexpr int kSteadyMs = 500;

// A "Vm...:" line of /proc/self/status, in kilobytes.
inline long long statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline long long residentKilobytes() {
    return statusKilobytes("VmRSS");
}

} // namespace bench
