#include "app/data/online/reply_reading.h"

#include "app/models/reading/text_numbers.h"

#include <QDebug>

namespace replies {

const reading::Value& arrayBody(const pos::ApiReply& reply) {
    if (!reply.data.root().isArray())
        throw reading::ReadError("", "the reply is not a list");
    return reply.data;
}

std::optional<bool> booleanMember(const pos::ApiReply& reply, const char* key) {
    const auto found = reply.data.root().member(key);
    if (!found || !found->isBoolean())
        return std::nullopt;
    return found->boolean();
}

bool requiredBoolean(const pos::ApiReply& reply, const char* key) {
    const std::optional<bool> value = booleanMember(reply, key);
    if (!value)
        throw reading::ReadError(key, "expected a boolean");
    return *value;
}

std::optional<QString> textMember(const pos::ApiReply& reply, const char* key) {
    const auto found = reply.data.root().member(key);
    if (!found || !found->isString())
        return std::nullopt;
    return QString::fromStdString(std::string(found->string()));
}

std::optional<qint64> placedOrderId(const pos::ApiReply& reply) {
    const auto id = reply.data.root().member("order_id");
    if (!id)
        return std::nullopt;
    if (id->isInteger())
        return id->integer();
    if (id->isString())
        return reading::parseInteger(id->string());
    return std::nullopt;
}

void debugBody(const char* what, const pos::ApiReply& reply) {
    qDebug().noquote() << what << reply.statusCode
                       << QString::fromStdString(reply.data.root().text());
}

} // namespace replies
