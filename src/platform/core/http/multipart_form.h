#pragma once

#include <QByteArray>
#include <nlohmann/json_fwd.hpp>

namespace pos::http {

struct MultipartBody {
    QByteArray contentType; // "multipart/form-data; boundary=..."
    QByteArray body;
};

// The map `fields` as multipart/form-data text parts, one per field of formFields, in order; a
// null value is an empty part. `boundary` is random unless given.
MultipartBody multipartForm(const nlohmann::ordered_json& fields, QByteArray boundary = {});

} // namespace pos::http
