#pragma once

#include "app/models/reading/fields.h"
#include "platform/core/http/api_reply.h"
#include "platform/core/http/list_reading.h"
#include "platform/core/huge_pages.h"
#include "platform/core/in_ranges.h"

#include <QString>
#include <exception>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// How the request classes turn a reply into records. A reply of the wrong shape throws a
// reading::ReadError like a record that breaks its rules, so callers meet one kind of failure.
namespace replies {

namespace detail {

// The elements of `array`, which must be a JSON array.
std::vector<reading::Value> arrayElements(const reading::Value& array);

// The failure of the first element, in list order, among elements read at once.
class FirstFailure {
public:
    void note(std::size_t index, std::exception_ptr error);
    // Throws the earliest failure, a reading::ReadError within "[index]"; nothing when none.
    void rethrow() const;

private:
    mutable std::mutex mutex_;
    std::size_t index_ = 0;
    std::exception_ptr error_;
};

// Reads one record each of `elements` into `records`, in their places: a long run on several
// threads, as elements are independent. The first element that breaks its rules fails them all.
template <class T> void readInto(const std::vector<reading::Value>& elements, T* records) {
    FirstFailure failure;
    pos::inRanges(elements.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            // Read in the record's place rather than moved there from a temporary; a record that
            // fails leaves an empty one in its place, so the list stays whole until it is thrown.
            std::destroy_at(&records[i]);
            try {
                std::construct_at(&records[i], reading::ReadInPlace<T>{elements[i]});
            } catch (...) {
                std::construct_at(&records[i]);
                failure.note(i, std::current_exception());
                return;
            }
        }
    });
    failure.rethrow();
}

} // namespace detail

// A bare JSON array of objects, one record each, in reply order. Elements are independent, so a
// long list is read on several threads; the first element that breaks its rules fails the list.
template <class T> std::vector<T> list(const pos::ApiReply& reply) {
    if (!reply.data.root().isArray())
        throw reading::ReadError("", "the reply is not a list");
    const std::vector<reading::Value> elements = detail::arrayElements(reply.data.root());
    // Tens of thousands of records fill fresh memory, which the system would otherwise fault in
    // page by page on this thread before any other thread reads a record into it.
    std::vector<T> result;
    result.reserve(elements.size());
    pos::preferHugePages(result.data(), elements.size() * sizeof(T));
    result.resize(elements.size());
    detail::readInto(elements, result.data());
    return result;
}

// A list reply read as `list<T>` reads it, in runs as it arrives when it is long.
template <class T> class ListOf final : public pos::http::ListReading {
public:
    void expect(std::size_t count) override {
        // Places never used are never touched, and take no memory.
        records_.reserve(count);
        pos::preferHugePages(records_.data(), count * sizeof(T));
        places_ = records_.data();
    }

    bool grow(std::size_t count) override {
        if (records_.capacity() - records_.size() < count)
            return false;
        records_.resize(records_.size() + count);
        return true;
    }

    void read(const reading::Value& elements, std::size_t first) override {
        detail::readInto(detail::arrayElements(elements), places_ + first);
    }

    // The records read, once.
    std::vector<T> take() { return std::move(records_); }

private:
    std::vector<T> records_;
    // Where the records lie: they never move while runs are read into them.
    T* places_ = nullptr;
};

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
