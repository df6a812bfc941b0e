#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace pos::http {

// One part of a multipart/form-data body: its name as written in the header and its value.
struct FormPart {
    QString name;
    QString value;

    bool operator==(const FormPart&) const = default;
};

// The parts of a multipart/form-data body in order; empty when `contentType` is not multipart
// or the body is malformed.
std::vector<FormPart> multipartParts(const QByteArray& contentType, const QByteArray& body);

} // namespace pos::http
