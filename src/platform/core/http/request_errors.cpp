#include "platform/core/http/request_errors.h"

namespace pos {

FailureKind TransportError::failureKind() const {
    switch (kind_) {
    case Kind::ConnectionRefused:
    case Kind::HostNotFound:
    case Kind::Tls:
    case Kind::NotSignedIn:
        return FailureKind::notSent;
    case Kind::Timeout:
    case Kind::Aborted:
    case Kind::ConnectionClosed:
    case Kind::Network:
        break;
    }
    return FailureKind::unknownOutcome;
}

FailureKind failureKind(const std::exception& failure) {
    if (const auto* transport = dynamic_cast<const TransportError*>(&failure))
        return transport->failureKind();
    if (const auto* reply = dynamic_cast<const ReplyError*>(&failure))
        return reply->statusCode() >= 200 && reply->statusCode() < 300 ? FailureKind::unknownOutcome
                                                                       : FailureKind::refused;
    return FailureKind::refused;
}

} // namespace pos
