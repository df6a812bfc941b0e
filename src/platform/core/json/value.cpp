#include "platform/core/json/value.h"

#include "platform/core/freed_memory.h"
#include "platform/core/huge_pages.h"
#include "platform/core/json/short_hash.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace reading {

struct Document::Tape {
    ~Tape();
    simdjson::dom::document document;
};

namespace {

using simdjson::dom::element_type;

// The kind of each of the parser's element types, which are the characters its tape marks them
// with, and of the tape's own marks: a table, as a switch over them costs a mispredicted jump for
// most fields read.
constexpr std::array<Value::Kind, 256> kindsOfTypes() {
    std::array<Value::Kind, 256> kinds{};
    kinds.fill(Value::Kind::null);
    kinds[std::uint8_t(element_type::BOOL)] = Value::Kind::boolean;
    // The tape marks false apart from true; the element types do not.
    kinds[std::uint8_t(simdjson::internal::tape_type::FALSE_VALUE)] = Value::Kind::boolean;
    kinds[std::uint8_t(element_type::INT64)] = Value::Kind::integer;
    kinds[std::uint8_t(element_type::UINT64)] = Value::Kind::bigInteger;
    kinds[std::uint8_t(element_type::DOUBLE)] = Value::Kind::decimal;
    kinds[std::uint8_t(element_type::STRING)] = Value::Kind::string;
    kinds[std::uint8_t(element_type::ARRAY)] = Value::Kind::array;
    kinds[std::uint8_t(element_type::OBJECT)] = Value::Kind::object;
    return kinds;
}

constexpr std::array<Value::Kind, 256> kKindsOfTypes = kindsOfTypes();

// What a member walk needs of each type the tape marks a value with: its kind, and how many words
// of the tape it takes (0 for an array or an object, whose opening word says where it ends). One
// table, so that a member costs one look-up of its type; the switch over the types cost a jump or
// two for every member walked.
struct TapeType {
    Value::Kind kind = Value::Kind::null;
    std::uint8_t words = 1;
};

constexpr std::array<TapeType, 256> tapeTypes() {
    using simdjson::internal::tape_type;
    constexpr std::array<Value::Kind, 256> kinds = kindsOfTypes();
    std::array<TapeType, 256> types{};
    for (std::size_t type = 0; type < types.size(); ++type)
        types[type].kind = kinds[type];
    types[std::uint8_t(tape_type::START_ARRAY)].words = 0;
    types[std::uint8_t(tape_type::START_OBJECT)].words = 0;
    types[std::uint8_t(tape_type::INT64)].words = 2;
    types[std::uint8_t(tape_type::UINT64)].words = 2;
    types[std::uint8_t(tape_type::DOUBLE)].words = 2;
    return types;
}

constexpr std::array<TapeType, 256> kTapeTypes = tapeTypes();

} // namespace

// Values and iterators keep simdjson's element and the place of a tape's word as plain bytes, so
// that no header outside this file sees the parser.
struct Access {
    using Element = simdjson::dom::element;
    static_assert(sizeof(Element) == sizeof(Value::Place) && alignof(Element) <= 8);
    static_assert(std::is_trivially_copyable_v<Element>);
    static_assert(sizeof(simdjson::internal::tape_ref) == sizeof(Value::Place) &&
                  offsetof(simdjson::internal::tape_ref, json_index) ==
                      offsetof(Value::Place, index));

    static Element element(const Value& value) { return std::bit_cast<Element>(value.bits_); }
    static simdjson::internal::tape_ref tape(const Value& value) {
        return std::bit_cast<simdjson::internal::tape_ref>(value.bits_);
    }
    static Value value(Element element) {
        return Value(std::bit_cast<decltype(Value::bits_)>(element),
                     kKindsOfTypes[std::uint8_t(element.type())]);
    }
    // The value at that place of a document's tape, of a kind already known.
    static Value value(const simdjson::dom::document* document, std::size_t index,
                       Value::Kind kind) {
        return Value(Value::Place{document, index}, kind);
    }
};

namespace {

// `padded`: the text is followed by at least Document::kPadding bytes of its own buffer, which the
// parser reads past its end instead of copying the text into a padded buffer of its own first.
std::shared_ptr<const Document::Tape> decode(std::string_view bytes,
                                             simdjson::error_code* error = nullptr,
                                             std::size_t maxDepth = simdjson::DEFAULT_MAX_DEPTH,
                                             bool padded = false);

// The document every default value points into.
const simdjson::dom::document& nullDocument() {
    static const std::shared_ptr<const Document::Tape> tape = decode("null");
    return tape->document;
}

// A decimal beyond a double's range: a reading of it would be no number at all.
bool allFinite(const nlohmann::ordered_json& json) {
    if (json.is_number_float())
        return std::isfinite(json.get<double>());
    if (json.is_structured()) {
        for (const auto& element : json)
            if (!allFinite(element))
                return false;
    }
    return true;
}

// Each thread keeps its own parsers and the buffers they have grown; the tape one fills belongs
// to the document. A parser's depth limit is one of its buffers' sizes, so each limit has its own.
simdjson::dom::parser& parserOfDepth(std::size_t maxDepth) {
    thread_local simdjson::dom::parser unlimited;
    thread_local simdjson::dom::parser limited;
    if (maxDepth == simdjson::DEFAULT_MAX_DEPTH)
        return unlimited;
    if (limited.max_depth() != maxDepth) {
        // Should this fail, decoding with it fails too.
        const simdjson::error_code allocated =
            limited.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, maxDepth);
        (void)allocated;
    }
    return limited;
}

// A reply this long is a long one: its document asks for huge pages.
constexpr std::size_t kLongText = std::size_t(1) << 20;

// What a parser may keep grown between replies: enough for the short replies most requests get.
constexpr std::size_t kKeptText = std::size_t(64) << 10;

// A document is laid out in buffers as long as its text, which decoding a long reply writes into
// fresh memory: on huge pages the system faults them in once every 2 MiB instead of every 4 KiB,
// most of a long reply's decoding time otherwise. The document allocates as the parser would;
// should that fail, the parser tries again and reports it.
void prepareForLongText(simdjson::dom::document& document, std::size_t length) {
    if (length < kLongText || document.allocate(length) != simdjson::SUCCESS)
        return;
    // The buffers hold at least this much, as document::allocate sizes them.
    pos::preferHugePages(document.tape.get(), length * sizeof(std::uint64_t));
    pos::preferHugePages(document.string_buf.get(), 5 * length / 3);
}

// The document of the last long reply freed, which the next long reply is decoded into: the
// board's replies come in bursts, one filter after another, and each wrote its tape and texts into
// fresh memory that the system faulted in and cleared anew, a quarter of its decoding time. Kept
// only while long replies keep coming: freeing one asks for the heaps to be handed back once
// quiet, which drops it (dropKeptDocument).
class KeptDocument {
public:
    void keep(simdjson::dom::document&& document) {
        simdjson::dom::document replaced;
        const std::lock_guard lock(mutex_);
        replaced = std::exchange(document_, std::move(document));
    }

    // The kept document when it has room for a text of that length; one without is freed.
    std::optional<simdjson::dom::document> take(std::size_t length) {
        simdjson::dom::document taken;
        {
            const std::lock_guard lock(mutex_);
            // A document moved from keeps its capacity without its buffers: one made anew stays.
            taken = std::exchange(document_, simdjson::dom::document());
        }
        if (taken.capacity() < length)
            return std::nullopt;
        return taken;
    }

    void drop() { (void)take(SIZE_MAX); }

private:
    std::mutex mutex_;
    simdjson::dom::document document_;
};

// Never destroyed: a document may be freed while the program's statics are.
KeptDocument& keptDocument() {
    static KeptDocument& kept = *new KeptDocument;
    return kept;
}

// Decodes a long text into the kept document when it has room, or else into one of its own.
void prepareDocumentForLongText(simdjson::dom::document& document, std::size_t length) {
    if (length < kLongText)
        return;
    if (std::optional<simdjson::dom::document> kept = keptDocument().take(length))
        document = std::move(*kept);
    else
        prepareForLongText(document, length);
}

// The parser's index of the text's structural characters, four bytes for each byte of text, is
// fresh memory too for a long text: a parser that read one is replaced. Sized and placed on huge
// pages as the document is; should that fail, the parser tries again and reports it.
void prepareForLongText(simdjson::dom::parser& parser, std::size_t length) {
    if (length < kLongText || parser.allocate(length, parser.max_depth()) != simdjson::SUCCESS)
        return;
    pos::preferHugePages(parser.implementation->structural_indexes.get(),
                         length * sizeof(std::uint32_t));
}

std::shared_ptr<const Document::Tape> decode(std::string_view bytes, simdjson::error_code* error,
                                             std::size_t maxDepth, bool padded) {
    simdjson::dom::parser& parser = parserOfDepth(maxDepth);
    auto tape = std::make_shared<Document::Tape>();
    prepareDocumentForLongText(tape->document, bytes.size());
    prepareForLongText(parser, bytes.size());
    const simdjson::error_code result =
        parser.parse_into_document(tape->document, bytes.data(), bytes.size(), !padded).error();
    // Its buffers grew to the reply's length, several times the text, and it keeps a padded copy
    // of the longest text it has read; each of the pool's threads keeps its parsers for good, so
    // the longest replies the screens had asked for stayed several times over on every thread. A
    // fresh parser holds none of it; short replies keep reusing theirs as they are.
    if (bytes.size() > kKeptText)
        parser = simdjson::dom::parser();
    if (error != nullptr)
        *error = result;
    return result == simdjson::SUCCESS ? tape : nullptr;
}

// An integer beyond 64 bits stops the fast parser; the slower one reads it as a decimal, and the
// text it writes back holds nothing the fast one refuses.
std::shared_ptr<const Document::Tape> decodeWithBigIntegers(std::string_view bytes) {
    const auto json = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !allFinite(json))
        return nullptr;
    return decode(json.dump());
}

} // namespace

Document::Tape::~Tape() {
    if (document.capacity() < kLongText)
        return;
    keptDocument().keep(std::move(document));
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &pos::handBackFreedMemoryWhenQuiet,
                                  Qt::QueuedConnection);
}

void dropKeptDocument() {
    keptDocument().drop();
}

Value::Value() {
    bits_ = std::bit_cast<decltype(bits_)>(simdjson::dom::element(nullDocument().root()));
}

bool Value::isNumber() const {
    const Kind k = kind();
    return k == Kind::integer || k == Kind::bigInteger || k == Kind::decimal;
}

const char* Value::kindName() const {
    switch (kind()) {
    case Kind::null:
        return "null";
    case Kind::boolean:
        return "boolean";
    case Kind::integer:
    case Kind::bigInteger:
    case Kind::decimal:
        return "number";
    case Kind::string:
        return "string";
    case Kind::array:
        return "array";
    case Kind::object:
        return "object";
    }
    return "null";
}

bool Value::boolean() const {
    return Access::element(*this).get_bool().value_unsafe();
}

// Read from the tape by the kind the value keeps, as the parser's own reading checks the tape's
// type again and again for each field.
qint64 Value::integer() const {
    if (kind() != Kind::integer)
        return 0;
    return Access::tape(*this).next_tape_value<std::int64_t>();
}

std::string_view Value::string() const {
    if (kind() != Kind::string)
        return {};
    return Access::tape(*this).get_string_view();
}

double Value::number() const {
    return Access::element(*this).get_double().value_unsafe();
}

std::size_t Value::size() const {
    if (!isArray() && !isObject())
        return 0;
    return Access::tape(*this).scope_count();
}

std::optional<Value> Value::member(std::string_view key) const {
    const auto element = Access::element(*this);
    if (!element.is_object())
        return std::nullopt;
    std::optional<Value> found;
    const simdjson::dom::object object = element.get_object().value_unsafe();
    for (const auto field : object) {
        if (field.key == key)
            found = Access::value(field.value);
    }
    return found;
}

namespace {

// Where the member after the one whose value is at `valueAt` begins: past the value's own words,
// or past the whole of a nested array or object.
std::size_t afterValue(std::size_t valueAt, std::uint64_t word, TapeType type) {
    return type.words != 0 ? valueAt + type.words : std::size_t(std::uint32_t(word));
}

// The bytes of a key as the decoder keeps it among the document's texts: its length in four
// bytes, then its bytes.
const std::uint8_t* keyAt(const std::uint8_t* strings, std::uint64_t word) {
    return strings + (word & simdjson::internal::JSON_VALUE_MASK);
}

} // namespace

void Value::members(std::vector<std::pair<std::string_view, Value>>& members) const {
    members.clear();
    if (!isObject())
        return;
    // Walked on the tape itself: the parser's iterator made a copy of each key and value on the
    // stack, and reading a copy back before it was written out whole stalled every member.
    const auto object = Access::tape(*this);
    const simdjson::dom::document* document = object.doc;
    const std::uint64_t* tape = document->tape.get();
    const std::uint8_t* strings = document->string_buf.get();
    members.reserve(object.scope_count());
    const std::size_t end = object.matching_brace_index() - 1;
    for (std::size_t at = object.json_index + 1; at < end;) {
        const std::uint8_t* key = keyAt(strings, tape[at]);
        std::uint32_t keyLength = 0;
        std::memcpy(&keyLength, key, sizeof keyLength);
        const std::size_t valueAt = at + 1;
        const std::uint64_t word = tape[valueAt];
        const TapeType type = kTapeTypes[std::uint8_t(word >> 56)];
        members.emplace_back(
            std::string_view(reinterpret_cast<const char*>(key + sizeof keyLength), keyLength),
            Access::value(document, valueAt, type.kind));
        at = afterValue(valueAt, word, type);
    }
}

std::string_view Value::firstKey() const {
    if (!isObject())
        return {};
    const auto object = Access::tape(*this);
    // An empty object's next word is its end.
    const std::uint64_t word = object.doc->tape[object.json_index + 1];
    if (simdjson::internal::tape_type(word >> 56) != simdjson::internal::tape_type::STRING)
        return {};
    const std::uint8_t* key = keyAt(object.doc->string_buf.get(), word);
    std::uint32_t keyLength = 0;
    std::memcpy(&keyLength, key, sizeof keyLength);
    return {reinterpret_cast<const char*>(key + sizeof keyLength), keyLength};
}

bool Value::valuesIfKeysAre(std::string_view keys, std::size_t count,
                            std::vector<Value>& values) const {
    if (!isObject())
        return false;
    const auto object = Access::tape(*this);
    if (object.scope_count() != count)
        return false;
    if (values.size() < count)
        values.resize(count);
    const simdjson::dom::document* document = object.doc;
    const std::uint64_t* tape = document->tape.get();
    const std::uint8_t* strings = document->string_buf.get();
    Value* value = values.data();
    const char* expected = keys.data();
    std::size_t at = object.json_index + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* key = keyAt(strings, tape[at]);
        // A long reply's document is larger than the caches, and each member waited for its
        // tape word and then for its key: what comes a kilobyte later is asked for now.
        __builtin_prefetch(tape + at + 128);
        __builtin_prefetch(key + 1024);
        std::uint32_t length = 0;
        std::memcpy(&length, expected, sizeof length);
        // The lengths are compared with the bytes, and first: a key of another length differs
        // within the first word, before any byte past its end is read.
        const std::size_t size = sizeof length + length;
        if (!sameShortBytes(reinterpret_cast<const char*>(key), expected, size))
            return false;
        expected += size;
        const std::uint64_t word = tape[at + 1];
        const TapeType type = kTapeTypes[std::uint8_t(word >> 56)];
        value[i] = Access::value(document, at + 1, type.kind);
        at = afterValue(at + 1, word, type);
    }
    return true;
}

// An array's elements are walked on the tape by the kind the value keeps and the table of the
// tape's types, as an object's members are: the parser's iterator looked at each element's type
// again to make it and to step past it.
Value Value::Iterator::operator*() const {
    const auto* document = static_cast<const simdjson::dom::document*>(bits_.document);
    const std::uint64_t word = document->tape[bits_.index];
    return Access::value(document, bits_.index, kTapeTypes[std::uint8_t(word >> 56)].kind);
}

Value::Iterator& Value::Iterator::operator++() {
    const auto* document = static_cast<const simdjson::dom::document*>(bits_.document);
    const std::uint64_t word = document->tape[bits_.index];
    bits_.index = afterValue(bits_.index, word, kTapeTypes[std::uint8_t(word >> 56)]);
    return *this;
}

// Two places of one array's walk, as the parser's iterators compare.
bool Value::Iterator::operator==(const Iterator& other) const {
    return bits_.index == other.bits_.index;
}

Value::Iterator Value::begin() const {
    if (!isArray())
        return Iterator();
    Iterator it;
    it.bits_ = {bits_.document, bits_.index + 1};
    return it;
}

Value::Iterator Value::end() const {
    if (!isArray())
        return Iterator();
    // The array's closing word, which its opening word points past.
    const auto array = Access::tape(*this);
    Iterator it;
    it.bits_ = {bits_.document, std::size_t(array.matching_brace_index()) - 1};
    return it;
}

std::string Value::text() const {
    return simdjson::to_string(Access::element(*this));
}

nlohmann::json Value::toJson() const {
    switch (kind()) {
    case Kind::null:
        return nullptr;
    case Kind::boolean:
        return boolean();
    case Kind::integer:
        return std::int64_t(integer());
    case Kind::bigInteger:
        return Access::element(*this).get_uint64().value_unsafe();
    case Kind::decimal:
        return number();
    case Kind::string:
        return std::string(string());
    case Kind::array: {
        nlohmann::json result = nlohmann::json::array();
        for (const Value element : *this)
            result.push_back(element.toJson());
        return result;
    }
    case Kind::object: {
        nlohmann::json result = nlohmann::json::object();
        std::vector<std::pair<std::string_view, Value>> fields;
        members(fields);
        for (const auto& [key, value] : fields)
            result[std::string(key)] = value.toJson();
        return result;
    }
    }
    return nullptr;
}

Document::Document()
    : Document(nullptr) {}

Document::Document(std::shared_ptr<const Tape> tape)
    : tape_(std::move(tape)) {
    if (tape_)
        root_ = Access::value(tape_->document.root());
}

namespace {

std::string_view withoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    return bytes;
}

} // namespace

std::optional<Document> Document::parseNestedWithin(std::string_view bytes, int maxNesting,
                                                    std::size_t spareAfter) {
    static_assert(kPadding >= simdjson::SIMDJSON_PADDING);
    // The parser counts the levels it opens, where an empty array or object opens none: at a
    // limit of N it takes N - 1 levels and empty ones on the N-th.
    auto tape = decode(withoutByteOrderMark(bytes), nullptr, std::size_t(std::max(maxNesting, 1)),
                       spareAfter >= kPadding);
    if (!tape)
        return std::nullopt;
    return Document(std::move(tape));
}

std::optional<Document> Document::parse(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    simdjson::error_code error = simdjson::SUCCESS;
    auto tape = decode(bytes, &error);
    if (!tape && error == simdjson::NUMBER_ERROR)
        tape = decodeWithBigIntegers(bytes);
    if (!tape)
        return std::nullopt;
    return Document(std::move(tape));
}

struct Decoder::Buffers {
    simdjson::dom::parser parser;
    simdjson::dom::document document;
};

Decoder::Decoder()
    : buffers_(std::make_unique<Buffers>()) {}

Decoder::~Decoder() = default;

std::optional<Value> Decoder::parseNestedWithin(std::string_view bytes, int maxNesting,
                                                std::size_t spareAfter) {
    bytes = withoutByteOrderMark(bytes);
    simdjson::dom::parser& parser = buffers_->parser;
    simdjson::dom::document& document = buffers_->document;
    // As Document::parseNestedWithin counts the levels.
    const auto maxDepth = std::size_t(std::max(maxNesting, 1));
    // Grown with room to spare, so that the texts after this one seldom grow it again.
    if (parser.capacity() < bytes.size() || parser.max_depth() != maxDepth) {
        const std::size_t room = std::max(parser.capacity(), bytes.size() + bytes.size() / 2);
        if (parser.allocate(room, maxDepth) != simdjson::SUCCESS)
            return std::nullopt;
        if (room >= kLongText)
            pos::preferHugePages(parser.implementation->structural_indexes.get(),
                                 room * sizeof(std::uint32_t));
    }
    if (document.capacity() < bytes.size())
        prepareForLongText(document, std::max(parser.capacity(), bytes.size()));
    // Without the padding after it, the parser copies the text into a padded buffer first.
    const bool copied = spareAfter < Document::kPadding;
    if (parser.parse_into_document(document, bytes.data(), bytes.size(), copied).error() !=
        simdjson::SUCCESS)
        return std::nullopt;
    return Access::value(document.root());
}

Document Document::ofText(std::string_view text) {
    const nlohmann::json string = std::string(text);
    return Document(decode(string.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

} // namespace reading
