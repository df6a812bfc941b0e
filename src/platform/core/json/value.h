#pragma once

#include "platform/core/json/value_fwd.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reading {

// One value of a decoded reply: a view into the Document that holds it, valid while that document
// lives. Copies are cheap; nothing in it changes after decoding, so any thread may read it.
class Value {
public:
    // An unsigned integer beyond qint64 is a bigInteger: no record reads it as an integer.
    enum class Kind : std::uint8_t {
        null,
        boolean,
        integer,
        bigInteger,
        decimal,
        string,
        array,
        object
    };

    // The null value.
    Value();

    Kind kind() const { return Kind(kind_); }
    bool isNull() const { return kind() == Kind::null; }
    bool isObject() const { return kind() == Kind::object; }
    bool isArray() const { return kind() == Kind::array; }
    bool isString() const { return kind() == Kind::string; }
    bool isBoolean() const { return kind() == Kind::boolean; }
    bool isInteger() const { return kind() == Kind::integer; }
    bool isNumber() const;
    // "null", "boolean", "number", "string", "array" or "object", as error messages name kinds.
    const char* kindName() const;

    // Each of these reads a value of its own kind only.
    bool boolean() const;
    qint64 integer() const;
    std::string_view string() const;
    // Any number, integer or not.
    double number() const;

    // The elements of an array or the members of an object; 0 for anything else.
    std::size_t size() const;
    // An object's member, null included; the last one when the key repeats. None when the key is
    // absent or this is no object.
    std::optional<Value> member(std::string_view key) const;
    // An object's members in the order they came, in place of what `members` held; none for
    // anything else.
    void members(std::vector<std::pair<std::string_view, Value>>& members) const;
    // The key of an object's first member; empty for an empty object and anything else.
    std::string_view firstKey() const;
    // Whether this is an object whose keys are, in their order, the `count` keys that `keys`
    // holds one after another, each as its length in four bytes (the machine's order) and then
    // its bytes. If so, the object's values are the first `count` of `values`, in that order,
    // which grows to hold them. For objects read again and again with the same keys: it costs a
    // comparison of each key's bytes, and gathers no keys.
    bool valuesIfKeysAre(std::string_view keys, std::size_t count,
                         std::vector<Value>& values) const;

    // Where the decoder keeps a value: its document and a place in it. Two words rather than
    // bytes, so that a value made and stored at once is never assembled in memory first.
    struct Place {
        const void* document = nullptr;
        std::size_t index = 0;
    };

    // An array's elements in order; an empty range for anything else.
    class Iterator {
    public:
        Value operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;

    private:
        friend class Value;
        Place bits_;
    };
    Iterator begin() const;
    Iterator end() const;

    // Compact JSON text.
    std::string text() const;
    // The value as the written forms carry a value kept as it came.
    nlohmann::json toJson() const;

private:
    friend struct Access;
    // A value of the bits the decoder's element is made of, without first making the null value.
    Value(const Place& bits, Kind kind)
        : bits_(bits)
        , kind_(std::uint64_t(kind)) {}

    Place bits_;
    // Read from the document as the value is made: a reader asks for it several times a field.
    // A whole word, which the value's padding holds anyway: a copy of a value just made then reads
    // back what was written, instead of a word of which one byte was.
    std::uint64_t kind_ = std::uint64_t(Kind::null);
};

// Frees the buffers a long document leaves for the next one to be decoded into.
void dropKeptDocument();

// A decoded reply body. Copies share the decoded values.
class Document {
public:
    // The null document.
    Document();

    // JSON text decoded; none when it is not JSON. A leading byte-order mark is skipped, and an
    // integer too large for 64 bits reads as a decimal.
    static std::optional<Document> parse(std::string_view bytes);
    // As parse, for a text from outside that must not nest arrays and objects more than
    // `maxNesting` deep; it checks while it decodes. None when it is no JSON, nests deeper, or
    // holds an integer too large for 64 bits: a text refused here may still nest within the
    // limit, and `parse` may still read it.
    // `spareAfter` is how many bytes of the text's own buffer follow it: with at least kPadding the
    // decoder reads the text where it is, instead of copying it into a padded buffer first.
    static std::optional<Document> parseNestedWithin(std::string_view bytes, int maxNesting,
                                                     std::size_t spareAfter = 0);
    // The spare bytes after a text that spare the decoder its copy.
    static constexpr std::size_t kPadding = 64;
    // A document holding one string, for a body that is not JSON.
    static Document ofText(std::string_view text);

    const Value& root() const { return root_; }
    operator const Value&() const { return root_; }

    // What the parser filled; only the decoding file knows it.
    struct Tape;

private:
    explicit Document(std::shared_ptr<const Tape> tape);

    std::shared_ptr<const Tape> tape_;
    Value root_;
};

// Decodes one text after another into buffers it keeps, for texts each read and dropped before
// the next: the runs of one long list are decoded so, sparing each the fresh memory a document of
// its own would be laid out in. One thread at a time.
class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // As Document::parseNestedWithin. The value is valid until the next decoding, or until this
    // goes.
    std::optional<Value> parseNestedWithin(std::string_view bytes, int maxNesting,
                                           std::size_t spareAfter = 0);

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
};

} // namespace reading
