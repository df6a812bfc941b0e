#pragma once

#include "app/models/reading/number.h"
#include "app/models/reading/object_shape.h"
#include "app/models/reading/read_error.h"
#include "app/models/reading/shared_texts.h"
#include "platform/core/json/value.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace reading {

// A value as an error message shows it: its kind and, for a scalar, its text, a long string cut
// short. Never longer than a line, whatever the value holds.
std::string shownValue(const Value* value);

// Reads the fields of one JSON object, one method per reading rule. "Absent" covers a missing key
// and null alike. A value that breaks its rule throws a ReadError naming the key; the record
// helpers add the path of the nested record or list element to it. Keys are literal texts: a
// key asked for again is known by its address.
class Fields {
public:
    // Throws when the value is not a JSON object.
    explicit Fields(const Value& object);
    // The fields refer to the object's document: it must outlive them.
    explicit Fields(Document&&) = delete;
    ~Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    // A JSON integer; none when absent. A decimal or a string of digits fails.
    std::optional<qint64> integer(const char* key) const;
    qint64 integerOr(const char* key, qint64 fallback) const;
    qint64 requiredInteger(const char* key) const;

    // A JSON string; none when absent. Any other kind fails.
    std::optional<QString> text(const char* key) const;
    QString textOr(const char* key, const QString& fallback) const;
    QString requiredText(const char* key) const;

    // JSON true or false; none when absent. Any other kind fails.
    std::optional<bool> boolean(const char* key) const;
    bool booleanOr(const char* key, bool fallback) const;

    // Any JSON number, integer or decimal, kept as it came; none when absent. A string fails.
    std::optional<Number> number(const char* key) const;
    Number numberOr(const char* key, Number fallback) const;
    Number requiredNumber(const char* key) const;

    // A JSON number written with a fraction part; an integer such as 30 fails.
    std::optional<double> decimal(const char* key) const;

    // True exactly for the number 1 (1 or 1.0); anything else, JSON true included, is false.
    bool flag(const char* key) const;

    // The value's text form: a string as it is, a number as printed ("14.0"), "null" when absent.
    QString textForm(const char* key) const;

    // The text form parsed as a decimal; none when it is not a number. Never fails.
    std::optional<double> lenientDecimal(const char* key) const;
    // As lenientDecimal, but a text that is not a number (absent included) fails.
    double strictDecimal(const char* key) const;
    // The text form parsed as a decimal integer; none otherwise (12.5 included). Never fails.
    std::optional<qint64> lenientInteger(const char* key) const;
    // The text form parsed as an integer or a decimal; a text that is not a number, absent
    // included, fails.
    Number strictNumber(const char* key) const;
    // As strictNumber, with an absent value read as the integer 0.
    Number strictNumberOrZero(const char* key) const;
    // A JSON string holding a decimal ("0.0" when absent); a JSON number or other text fails.
    double quantityText(const char* key) const;

    // The key must be absent; any other value fails.
    void nullOnly(const char* key) const;

    // A JSON string read as an ISO-8601 date with optional time; none when absent or when the text
    // is no such date. A value that is not a string fails.
    std::optional<QDateTime> dateTime(const char* key) const;
    // A JSON string (the fallback text when absent) that must be an ISO-8601 date-time.
    QDateTime requiredDateTime(const char* key, const QString& fallback) const;

    // The value exactly as it came, of any kind; null when absent.
    nlohmann::json raw(const char* key) const;
    // A JSON array's elements as they came; empty when absent. Any other kind fails.
    std::vector<nlohmann::json> arrayOrEmpty(const char* key) const;
    // A JSON array of objects copied as they are; empty when absent, not an array, or when any
    // element is not an object. Never fails.
    std::vector<nlohmann::json> objectsOrEmpty(const char* key) const;

    // A nested record; none when absent. A value that is not an object, or a nested value that
    // breaks its own rule, fails. It is read in the place that keeps it: `Holder` may be any
    // optional holder with emplace(), such as one that keeps the record on the heap.
    template <class T, class Holder = std::optional<T>> Holder record(const char* key) const;
    template <class T> T requiredRecord(const char* key) const;
    // A nested record read only for its rules, failing as record does; nothing of it is kept, nor
    // made ready to keep.
    template <class T> void checkRecord(const char* key) const;
    // A nested record that gives none instead of failing, whatever is wrong with it.
    template <class T> std::optional<T> tolerantRecord(const char* key) const;

    // A JSON array of objects, one record each in order; none when absent. Anything else fails.
    template <class T> std::optional<std::vector<T>> list(const char* key) const;
    template <class T> std::vector<T> listOrEmpty(const char* key) const;
    template <class T> std::vector<T> requiredList(const char* key) const;
    // As list, but the first failure (a value that is not an array, an element that is not an
    // object or that breaks its rules) silently ends the list: the elements before it stay.
    template <class T> std::optional<std::vector<T>> tolerantList(const char* key) const;

    // The value of a key, or nullptr when absent; the last one when the key repeats.
    const Value* find(const char* key) const;

private:
    const Value& present(const char* key, const char* expected) const;
    [[noreturn]] void fail(const char* key, const char* expected, const Value* got) const;
    const Value& array(const char* key) const;
    template <class T> std::vector<T> elements(const char* key, const Value& array) const;
    // The member of that key, null included; nullptr when absent.
    const Value* member(const char* key) const;

    // The object's values by position in its shape, kept for the next Fields of the thread when
    // these go: a reply reads thousands of records.
    std::unique_ptr<Values> values_;
    ObjectShape* shape_ = nullptr;
    std::unique_ptr<ObjectShape> ownShape_;
    static std::vector<std::unique_ptr<Values>>& spareValues();
};

// A record read in the place that keeps it: a container or an optional builds it from this
// without moving it from a temporary, which for a record of a hundred fields costs as much as
// reading a few of them.
template <class T> struct ReadInPlace {
    const Value& json;
    operator T() const { return T::fromJson(json); }
};

Q_ALWAYS_INLINE const Value* Fields::member(const char* key) const {
    const std::uint32_t position = shape_->position(key);
    return position == ObjectShape::absent ? nullptr : &(*values_)[position];
}

// Always inline: nearly every reading starts with it, and its call cost as much as the look-up.
Q_ALWAYS_INLINE const Value* Fields::find(const char* key) const {
    const Value* value = member(key);
    return value == nullptr || value->isNull() ? nullptr : value;
}

// The two readings of nearly every field, always inline: a call returned its optional through
// memory, written a byte at a time and read back whole, which stalled every field read.
Q_ALWAYS_INLINE std::optional<qint64> Fields::integer(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->isInteger())
        fail(key, "an integer", value);
    return value->integer();
}

Q_ALWAYS_INLINE std::optional<QString> Fields::text(const char* key) const {
    const std::uint32_t position = shape_->position(key);
    if (position == ObjectShape::absent)
        return std::nullopt;
    const Value& value = (*values_)[position];
    if (value.isNull())
        return std::nullopt;
    if (!value.isString())
        fail(key, "a string", &value);
    return sharedText(value.string(), shape_->textPlace(position));
}

template <class T, class Holder> Holder Fields::record(const char* key) const {
    const Value* value = find(key);
    Holder result;
    if (value == nullptr)
        return result;
    try {
        result.emplace(ReadInPlace<T>{*value});
    } catch (const ReadError& error) {
        throw error.within(key);
    }
    return result;
}

template <class T> void Fields::checkRecord(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return;
    try {
        (void)T::fromJson(*value);
    } catch (const ReadError& error) {
        throw error.within(key);
    }
}

template <class T> T Fields::requiredRecord(const char* key) const {
    present(key, "an object");
    return *record<T>(key);
}

template <class T> std::optional<T> Fields::tolerantRecord(const char* key) const {
    try {
        return record<T>(key);
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

template <class T> std::vector<T> Fields::elements(const char* key, const Value& array) const {
    std::vector<T> result;
    result.reserve(array.size());
    for (const Value element : array) {
        try {
            result.emplace_back(ReadInPlace<T>{element});
        } catch (const ReadError& error) {
            throw error.within(std::string(key) + "[" + std::to_string(result.size()) + "]");
        }
    }
    return result;
}

template <class T> std::optional<std::vector<T>> Fields::list(const char* key) const {
    if (find(key) == nullptr)
        return std::nullopt;
    return elements<T>(key, array(key));
}

template <class T> std::vector<T> Fields::listOrEmpty(const char* key) const {
    return list<T>(key).value_or(std::vector<T>{});
}

template <class T> std::vector<T> Fields::requiredList(const char* key) const {
    return elements<T>(key, array(key));
}

template <class T> std::optional<std::vector<T>> Fields::tolerantList(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    std::vector<T> result;
    if (!value->isArray())
        return result;
    result.reserve(value->size());
    for (const Value element : *value) {
        try {
            result.emplace_back(ReadInPlace<T>{element});
        } catch (const ReadError&) {
            break;
        }
    }
    return result;
}

} // namespace reading
