#pragma once

#include "app/models/reading/fields.h"
#include "platform/core/http/api_reply.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// How the request classes turn a reply into records. A reply of the wrong shape throws a
// reading::ReadError like a record that breaks its rules, so callers meet one kind of failure.
namespace replies {

// The reply body, which must be a JSON array.
const reading::Value& arrayBody(const pos::ApiReply& reply);

// A bare JSON array of objects, one record each, in reply order.
template <class T> std::vector<T> list(const pos::ApiReply& reply) {
    const reading::Value& array = arrayBody(reply);
    std::vector<T> result;
    result.reserve(array.size());
    for (const reading::Value element : array) {
        try {
            result.push_back(T::fromJson(element));
        } catch (const reading::ReadError& error) {
            throw error.within("[" + std::to_string(result.size()) + "]");
        }
    }
    return result;
}

// The whole body as one record.
template <class T> T record(const pos::ApiReply& reply) {
    return T::fromJson(reply.data);
}

// The array under the body's "data".
template <class T> std::vector<T> dataList(const pos::ApiReply& reply) {
    return reading::Fields(reply.data).requiredList<T>("data");
}

// The object under the body's "data".
template <class T> T dataRecord(const pos::ApiReply& reply) {
    return reading::Fields(reply.data).requiredRecord<T>("data");
}

// The body's member `key` when the body is an object and the member a JSON boolean.
std::optional<bool> booleanMember(const pos::ApiReply& reply, const char* key = "status");
// As booleanMember, but anything else throws.
bool requiredBoolean(const pos::ApiReply& reply, const char* key = "status");
// The body's member `key` when the body is an object and the member a JSON string.
std::optional<QString> textMember(const pos::ApiReply& reply, const char* key = "message");

// The stored order's id of a place-order reply, a number or its text; none when the reply
// names none.
std::optional<qint64> placedOrderId(const pos::ApiReply& reply);

// Values as the bodies and queries carry them.
inline nlohmann::ordered_json text(const QString& value) {
    return value.toStdString();
}
inline nlohmann::ordered_json flag(bool value) {
    return value ? 1 : 0;
}

// Writes the reply body to the console, as the catalogue calls do for support.
void debugBody(const char* what, const pos::ApiReply& reply);

} // namespace replies
