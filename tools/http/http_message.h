#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pos::http {

struct Header {
    QByteArray name;
    QByteArray value;
};

// The first header of that name (case-insensitive), or none.
const Header* findHeader(const std::vector<Header>& headers, const QByteArray& name);

// One request exactly as it arrived.
struct HttpRequest {
    QByteArray method;
    QByteArray target;   // the request line's target, "/api/v1/x?a=1"
    QByteArray path;     // the target before "?", still percent-encoded
    QByteArray rawQuery; // the target after the first "?", as sent
    std::vector<Header> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or empty.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // The query's items, percent-decoded ("+" read as a blank); a bare name has no value.
    std::vector<std::pair<QString, std::optional<QString>>> queryItems() const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    // The Content-Length sent: the body's own size unless set; an empty text sends none. Only a
    // test's stand-in for a broken server declares another.
    std::optional<QByteArray> contentLength = {};

    static HttpResponse json(int status, QByteArray body) {
        return {status, "application/json", std::move(body)};
    }
    // The bytes on the wire; the connection closes after each reply.
    QByteArray serialize() const;
};

// Reads one request from the bytes of a connection as they arrive.
class RequestParser {
public:
    enum class State { Incomplete, Complete, Invalid };

    State feed(const QByteArray& data);
    const HttpRequest& request() const { return request_; }
    int errorStatus() const { return errorStatus_; } // when Invalid: 400, 413 or 501

private:
    State fail(int status);
    State parseHead(qsizetype end);

    QByteArray buffer_;
    HttpRequest request_;
    qsizetype bodyLength_ = -1;
    int errorStatus_ = 400;
    bool failed_ = false;
};

} // namespace pos::http
