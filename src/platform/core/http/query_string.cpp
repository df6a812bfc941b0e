#include "platform/core/http/query_string.h"

#include "platform/core/http/form_fields.h"

namespace pos::http {

QByteArray queryString(const nlohmann::ordered_json& params) {
    QByteArray query;
    for (const FormField& field : formFields(params)) {
        if (!query.isEmpty())
            query += '&';
        query += field.name.toUtf8().toPercentEncoding();
        if (field.value)
            query += '=' + field.value->toUtf8().toPercentEncoding();
    }
    return query;
}

} // namespace pos::http
