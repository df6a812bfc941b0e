#include "app/data/online/reply_reading.h"

#include "app/models/reading/text_numbers.h"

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

std::optional<qint64> placedOrderId(const pos::ApiReply& reply) {
    if (!reply.data.is_object())
        return std::nullopt;
    const auto id = reply.data.find("order_id");
    if (id == reply.data.end())
        return std::nullopt;
    if (id->is_number_integer())
        return id->get<qint64>();
    if (id->is_string())
        return reading::parseInteger(id->get<std::string>());
    return std::nullopt;
}

void debugBody(const char* what, const pos::ApiReply& reply) {
    qDebug().noquote() << what << reply.statusCode << QString::fromStdString(reply.data.dump());
}

} // namespace replies
