#pragma once

#include <stdexcept>
#include <string>

namespace pos {

// A request that produced no HTTP reply. Every HTTP status, errors included, is a reply instead.
class TransportError : public std::runtime_error {
public:
    enum class Kind {
        Timeout,           // nothing received for the request time-out
        Aborted,           // cancelled before it finished
        ConnectionRefused, // nobody listens at the address
        ConnectionClosed,  // the server closed the connection without a complete reply
        Tls,               // the secure connection could not be verified or set up
        NotSignedIn,       // a signed-in request before any sign-in; nothing was sent
        Network,           // any other network failure (unknown host, unreachable network, ...)
    };

    TransportError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// A reply whose body says it is JSON but does not parse.
class ReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pos
