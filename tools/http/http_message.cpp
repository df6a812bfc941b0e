#include "http/http_message.h"

#include <QList>

namespace pos::http {
namespace {

constexpr qsizetype maxHeadBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 32 * 1024 * 1024;

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Content Too Large";
    case 422:
        return "Unprocessable Content";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

QString decodeQueryPart(QByteArray part) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
}

} // namespace

const Header* findHeader(const std::vector<Header>& headers, const QByteArray& name) {
    for (const Header& h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0)
            return &h;
    return nullptr;
}

QByteArray HttpRequest::header(const QByteArray& name) const {
    const Header* found = findHeader(headers, name);
    return found ? found->value : QByteArray();
}

bool HttpRequest::hasHeader(const QByteArray& name) const {
    return findHeader(headers, name) != nullptr;
}

std::vector<std::pair<QString, std::optional<QString>>> HttpRequest::queryItems() const {
    std::vector<std::pair<QString, std::optional<QString>>> items;
    if (rawQuery.isEmpty())
        return items;
    for (const QByteArray& item : rawQuery.split('&')) {
        const qsizetype eq = item.indexOf('=');
        if (eq < 0)
            items.emplace_back(decodeQueryPart(item), std::nullopt);
        else
            items.emplace_back(decodeQueryPart(item.left(eq)), decodeQueryPart(item.mid(eq + 1)));
    }
    return items;
}

QByteArray HttpResponse::serialize() const {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    const QByteArray length = contentLength.value_or(QByteArray::number(body.size()));
    if (!length.isEmpty())
        out += "Content-Length: " + length + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out + body;
}

RequestParser::State RequestParser::fail(int status) {
    failed_ = true;
    errorStatus_ = status;
    return State::Invalid;
}

RequestParser::State RequestParser::parseHead(qsizetype end) {
    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return fail(400);
    request_.method = requestLine[0];
    request_.target = requestLine[1];
    const qsizetype question = request_.target.indexOf('?');
    request_.path = question < 0 ? request_.target : request_.target.left(question);
    request_.rawQuery = question < 0 ? QByteArray() : request_.target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return fail(400);
        request_.headers.push_back({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (request_.hasHeader("Transfer-Encoding"))
        return fail(501);
    bool ok = true;
    const QByteArray length = request_.header("Content-Length");
    bodyLength_ = length.isEmpty() ? 0 : length.toLongLong(&ok);
    if (!ok || bodyLength_ < 0)
        return fail(400);
    if (bodyLength_ > maxBodyBytes)
        return fail(413);
    buffer_.remove(0, end + 4);
    return State::Incomplete;
}

RequestParser::State RequestParser::feed(const QByteArray& data) {
    if (failed_)
        return State::Invalid;
    buffer_ += data;
    if (bodyLength_ < 0) {
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0)
            return buffer_.size() > maxHeadBytes ? fail(413) : State::Incomplete;
        if (parseHead(end) == State::Invalid)
            return State::Invalid;
    }
    if (buffer_.size() < bodyLength_)
        return State::Incomplete;
    request_.body = buffer_.left(bodyLength_);
    return State::Complete;
}

} // namespace pos::http
