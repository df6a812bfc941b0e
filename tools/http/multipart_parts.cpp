#include "http/multipart_parts.h"

#include <QList>

namespace pos::http {
namespace {

QByteArray boundaryOf(const QByteArray& contentType) {
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    for (const QByteArray& param : contentType.split(';')) {
        const QByteArray p = param.trimmed();
        if (p.toLower().startsWith("boundary=")) {
            QByteArray value = p.mid(9);
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

QString nameOf(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        if (!line.trimmed().toLower().startsWith("content-disposition:"))
            continue;
        const qsizetype start = line.indexOf("name=\"");
        const qsizetype end = start < 0 ? -1 : line.indexOf('"', start + 6);
        if (end > start)
            return QString::fromUtf8(line.mid(start + 6, end - start - 6));
    }
    return {};
}

} // namespace

std::vector<FormPart> multipartParts(const QByteArray& contentType, const QByteArray& body) {
    const QByteArray boundary = boundaryOf(contentType);
    std::vector<FormPart> parts;
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            return parts;
        const qsizetype headStart = at + 2; // past the CRLF after the delimiter
        const qsizetype headEnd = body.indexOf("\r\n\r\n", headStart);
        const qsizetype next = body.indexOf("\r\n" + delimiter, headStart);
        if (headEnd < 0 || next < 0 || headEnd > next)
            return {};
        parts.push_back({nameOf(body.mid(headStart, headEnd - headStart)),
                         QString::fromUtf8(body.mid(headEnd + 4, next - headEnd - 4))});
        at = next + 2;
    }
    return {};
}

} // namespace pos::http
