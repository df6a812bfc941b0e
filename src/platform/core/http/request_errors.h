#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace pos {

// What a failed request may have done on the back-end. A request that creates or changes a
// record and whose outcome is unknown must never be told as refused: a second press would store
// the record twice.
enum class FailureKind {
    notSent,        // nothing reached the back-end
    unknownOutcome, // it may have reached the back-end, and its reply was lost
    refused,        // a reply was read, and it says no
};

// A request that produced no HTTP reply. Every HTTP status, errors included, is a reply instead.
class TransportError : public std::runtime_error {
public:
    enum class Kind {
        Timeout,           // nothing received for the request time-out
        Aborted,           // cancelled before it finished
        ConnectionRefused, // nobody listens at the address
        HostNotFound,      // the address names no host, or no proxy that leads to it
        ConnectionClosed,  // the server closed the connection without a complete reply
        Tls,               // the secure connection could not be verified or set up
        NotSignedIn,       // a signed-in request before any sign-in; nothing was sent
        Network,           // any other network failure (unreachable network, ...)
    };

    TransportError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , kind_(kind) {}

    Kind kind() const { return kind_; }
    // Not sent when the failure came before the request could leave: no connection, no secure
    // channel, no sign-in. Every other failure may have come after the back-end read it.
    FailureKind failureKind() const;

private:
    Kind kind_;
};

// A reply that cannot be read: declared as JSON that does not parse, nested too deep or too large.
class ReplyError : public std::runtime_error {
public:
    explicit ReplyError(const std::string& message, int statusCode = 0)
        : std::runtime_error(message)
        , statusCode_(statusCode) {}

    // The reply's HTTP status.
    int statusCode() const { return statusCode_; }

private:
    int statusCode_;
};

// The kind of a failure a request ended with. A reply that says yes by its status (2xx) and whose
// body cannot be read is an unknown outcome (it may be cut short where the server sent no
// length); any other reply, and anything a caller's reading of a reply throws, is a refusal.
FailureKind failureKind(const std::exception& failure);

} // namespace pos
