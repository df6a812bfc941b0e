#pragma once

#include <QString>

namespace pos {

// True for "localhost" and loopback IP addresses: the only hosts we talk to without TLS.
bool isLoopbackHost(const QString& host);

} // namespace pos
