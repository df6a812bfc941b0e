#include "app/data/online/reply_reading.h"

#include "app/models/reading/text_numbers.h"

#include <QDebug>

namespace replies {

namespace detail {

std::vector<reading::Value> arrayElements(const reading::Value& array) {
    std::vector<reading::Value> elements;
    elements.reserve(array.size());
    for (const reading::Value element : array)
        elements.push_back(element);
    return elements;
}

void FirstFailure::note(std::size_t index, std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    if (!error_ || index < index_) {
        index_ = index;
        error_ = std::move(error);
    }
}

void FirstFailure::rethrow() const {
    const std::lock_guard lock(mutex_);
    if (!error_)
        return;
    try {
        std::rethrow_exception(error_);
    } catch (const reading::ReadError& error) {
        throw error.within("[" + std::to_string(index_) + "]");
    }
}

} // namespace detail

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
