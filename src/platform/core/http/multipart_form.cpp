#include "platform/core/http/multipart_form.h"

#include "platform/core/http/form_fields.h"

#include <QRandomGenerator>

namespace pos::http {
namespace {

// Field names go inside a quoted header parameter; escape what would end it, as browsers do.
QByteArray quotedName(const QString& name) {
    QByteArray text = name.toUtf8();
    text.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return text;
}

QByteArray randomBoundary() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return "pos-form-" + QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

} // namespace

MultipartBody multipartForm(const nlohmann::ordered_json& fields, QByteArray boundary) {
    if (boundary.isEmpty())
        boundary = randomBoundary();
    MultipartBody result;
    result.contentType = "multipart/form-data; boundary=" + boundary;
    for (const FormField& field : formFields(fields)) {
        result.body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" +
                       quotedName(field.name) + "\"\r\n\r\n" +
                       (field.value ? field.value->toUtf8() : QByteArray()) + "\r\n";
    }
    result.body += "--" + boundary + "--\r\n";
    return result;
}

} // namespace pos::http
