#include "app/data/online/reply_reading.h"

#include <QDebug>

namespace replies {

const nlohmann::json& arrayBody(const pos::ApiReply& reply) {
    if (!reply.data.is_array())
        throw reading::ReadError("", "the reply is not a list");
    return reply.data;
}

std::optional<bool> booleanMember(const pos::ApiReply& reply, const char* key) {
    if (!reply.data.is_object())
        return std::nullopt;
    const auto found = reply.data.find(key);
    if (found == reply.data.end() || !found->is_boolean())
        return std::nullopt;
    return found->get<bool>();
}

bool requiredBoolean(const pos::ApiReply& reply, const char* key) {
    const std::optional<bool> value = booleanMember(reply, key);
    if (!value)
        throw reading::ReadError(key, "expected a boolean");
    return *value;
}

std::optional<QString> textMember(const pos::ApiReply& reply, const char* key) {
    if (!reply.data.is_object())
        return std::nullopt;
    const auto found = reply.data.find(key);
    if (found == reply.data.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

void debugBody(const char* what, const pos::ApiReply& reply) {
    qDebug().noquote() << what << reply.statusCode << QString::fromStdString(reply.data.dump());
}

} // namespace replies
