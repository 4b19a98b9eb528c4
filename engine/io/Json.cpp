/*
 * Parses JSON text with RapidJSON into a shared tree, reads it through Json views and writes JSON
 * text. parse builds one Document, and each view pairs a share of it with a pointer to one value
 * inside, so any view keeps the whole tree alive. Accessors check for a null pointer and for the
 * value's type before reading, which lets lookups be chained through absent members. Json::write
 * and JsonWriter::value both go through writeTree, so a parsed tree can also be copied into text
 * still being built.
 */
#include "engine/io/Json.h"

#include <cmath>
#include <limits>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng {

namespace rj = rapidjson;

// The document's pool allocator frees its values all at once, so even the deepest tree is destroyed
// without recursion.
struct Json::Document {
    rj::Document doc;
};

namespace {

// Iterative parsing keeps nesting off the call stack, so deep input can't overflow it. Full
// precision makes the parser round decimals correctly instead of by its faster, slightly inexact
// method.
constexpr unsigned kParseFlags = rj::kParseIterativeFlag | rj::kParseFullPrecisionFlag;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The header stores values as void pointers, which keeps RapidJSON out of it; this is the way
// back. p must not be null.
const rj::Value& val(const void* p) {
    return *static_cast<const rj::Value*>(p);
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Sizes are compared first, so the index stays inside both texts. Only A to Z are folded; other
// bytes, such as those of accented letters, must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Takes the length from the value, since a JSON string may hold an escaped NUL that would cut a C
// string short.
std::string_view stringOf(const rj::Value& v) {
    return {v.GetString(), v.GetStringLength()};
}

// Casting a double outside the int64 range is undefined, so both ends are tested first. 2^63 is
// one above the largest int64 and is clamped, hence >=; -2^63 is the smallest int64 and passes.
// 1e30 gives 9223372036854775807, and -2.9 is cut to -2.
std::int64_t clampToInt64(double d) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (d >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (d < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

using TextWriter = rj::Writer<rj::StringBuffer>;

void writeScalar(TextWriter& w, const rj::Value& v) {
    switch (v.GetType()) {
        case rj::kNullType:
            w.Null();
            break;
        case rj::kFalseType:
            w.Bool(false);
            break;
        case rj::kTrueType:
            w.Bool(true);
            break;
        case rj::kStringType:
            w.String(v.GetString(), v.GetStringLength());
            break;
        case rj::kNumberType:
            // Integers are tried first so that 3 is written as 3 and not as 3.0. Whole numbers
            // above the int64 range need the unsigned form.
            if (v.IsInt64())
                w.Int64(v.GetInt64());
            else if (v.IsUint64())
                w.Uint64(v.GetUint64());
            else
                w.Double(v.GetDouble());
            break;
        // Objects and arrays don't get here, because open in writeTree puts them on its stack.
        default:
            break;
    }
}

/// Writes a value of any depth with a stack of our own instead of the call stack.
void writeTree(TextWriter& w, const rj::Value& root) {
    // next is the index of the child to write next; once it equals the number of children, the
    // container is closed. For {"a":[1]} the stack grows to two frames, 1 is written, then the
    // array is closed and after it the object.
    struct Frame {
        const rj::Value* container;
        std::size_t next;
    };
    std::vector<Frame> stack;
    auto open = [&](const rj::Value& v) {
        if (v.IsObject()) {
            w.StartObject();
            stack.push_back({&v, 0});
        } else if (v.IsArray()) {
            w.StartArray();
            stack.push_back({&v, 0});
        } else {
            writeScalar(w, v);
        }
    };
    open(root);
    while (!stack.empty()) {
        // open may push a frame and so move the stack's storage, leaving this reference dangling.
        // next is therefore advanced before open runs, and top isn't used after it.
        Frame& top = stack.back();
        const rj::Value& c = *top.container;
        if (c.IsObject()) {
            if (top.next == c.MemberCount()) {
                w.EndObject();
                stack.pop_back();
                continue;
            }
            const auto& member = *(c.MemberBegin() + static_cast<rj::SizeType>(top.next++));
            w.Key(member.name.GetString(), member.name.GetStringLength());
            open(member.value);
        } else {
            if (top.next == c.Size()) {
                w.EndArray();
                stack.pop_back();
                continue;
            }
            open(c[static_cast<rj::SizeType>(top.next++)]);
        }
    }
}

}  // namespace

// The parser copies strings into the document, so text need not outlive this call. Anything but
// white space after the first value is an error. error is left untouched on success.
std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    // A whole byte-order mark is skipped, and nothing less than one. A raw NUL is never JSON (inside a string it
    // must be escaped, outside one it is no whitespace), and the parser's stream would take it for the end.
    const std::size_t skipped = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    text.remove_prefix(skipped);
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        // Positions count from the start of the caller's text, mark included. For a mark, an
        // opening brace and a NUL, nul is 1 and the message says 4.
        if (error) *error = "A raw NUL byte at " + std::to_string(skipped + nul);
        return std::nullopt;
    }
    auto doc = std::make_shared<Document>();
    rj::MemoryStream stream(text.data(), text.size());
    doc->doc.ParseStream<kParseFlags, rj::UTF8<>>(stream);
    if (doc->doc.HasParseError()) {
        if (error)
            *error = std::string(rj::GetParseError_En(doc->doc.GetParseError())) + " at " +
                     std::to_string(skipped + doc->doc.GetErrorOffset());
        return std::nullopt;
    }
    // The move below passes on ownership but leaves the Document where it is, so this pointer
    // stays good.
    const void* root = &doc->doc;
    return Json(std::move(doc), root);
}

Json::Kind Json::kind() const {
    if (!value_) return Kind::Missing;
    switch (val(value_).GetType()) {
        case rj::kNullType:
            return Kind::Null;
        case rj::kFalseType:
        case rj::kTrueType:
            return Kind::Bool;
        case rj::kNumberType:
            return Kind::Number;
        case rj::kStringType:
            return Kind::String;
        case rj::kArrayType:
            return Kind::Array;
        case rj::kObjectType:
            return Kind::Object;
    }
    return Kind::Missing;
}

// 18446744073709551615 counts as an integer, though integer() has to clamp it. 1.0 and 1e3 don't
// count, as the parser stores them as doubles.
bool Json::isInteger() const {
    return value_ && (val(value_).IsInt64() || val(value_).IsUint64());
}

// Searches the members one by one, so the cost grows with the object. The result holds its own
// share of the tree and may outlive this view.
Json Json::operator[](std::string_view name) const {
    if (!isObject()) return {};
    const auto& object = val(value_);
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        if (sameIgnoringCase(stringOf(it->name), name)) return Json(doc_, &it->value);
    return {};
}

Json Json::at(std::size_t index) const {
    // RapidJSON checks an index only by an assert, so the range has to be tested here.
    if (!isArray() || index >= val(value_).Size()) return {};
    return Json(doc_, &val(value_)[static_cast<rj::SizeType>(index)]);
}

std::size_t Json::size() const {
    if (isObject()) return val(value_).MemberCount();
    if (isArray()) return val(value_).Size();
    return 0;
}

// A value of the wrong kind does not give the fallback: the text "12" reads as 0.
std::int64_t Json::integer(std::int64_t fallback) const {
    if (!value_ || val(value_).IsNull()) return fallback;
    const auto& v = val(value_);
    if (v.IsBool()) return v.GetBool() ? 1 : 0;
    if (!v.IsNumber()) return 0;
    // Small positive numbers pass both integer tests, so this one must come first; only those
    // above the int64 range reach the next.
    if (v.IsInt64()) return v.GetInt64();
    if (v.IsUint64()) return std::numeric_limits<std::int64_t>::max();  // above the int64 range
    return clampToInt64(v.GetDouble());
}

// Whole numbers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
double Json::number(double fallback) const {
    if (!value_ || val(value_).IsNull()) return fallback;
    const auto& v = val(value_);
    if (v.IsBool()) return v.GetBool() ? 1 : 0;
    return v.IsNumber() ? v.GetDouble() : 0;
}

bool Json::boolean(bool fallback) const {
    if (!value_ || val(value_).IsNull()) return fallback;
    const auto& v = val(value_);
    if (v.IsBool()) return v.GetBool();
    // Nothing is cut off before the comparison, so 0.5 is true although integer() gives 0 for it.
    if (v.IsNumber()) return v.IsInt64() ? v.GetInt64() != 0 : v.GetDouble() != 0;
    return false;
}

// A string comes back bare here but quoted and escaped from write().
std::string Json::text(std::string_view fallback) const {
    if (!value_ || val(value_).IsNull()) return std::string(fallback);
    if (val(value_).IsString()) return std::string(stringOf(val(value_)));
    return write();
}

std::string Json::write() const {
    if (!value_) return {};
    rj::StringBuffer buffer;
    TextWriter w(buffer);
    writeTree(w, val(value_));
    return {buffer.GetString(), buffer.GetSize()};
}

// The names are not copied but point into the tree, which the value beside each one keeps alive.
std::vector<Json::Member> Json::members() const {
    std::vector<Member> out;
    if (!isObject()) return out;
    const auto& object = val(value_);
    out.reserve(object.MemberCount());
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        out.push_back({stringOf(it->name), Json(doc_, &it->value)});
    return out;
}

std::vector<Json> Json::elements() const {
    std::vector<Json> out;
    if (!isArray()) return out;
    const auto& array = val(value_);
    out.reserve(array.Size());
    for (const auto& element : array.GetArray()) out.push_back(Json(doc_, &element));
    return out;
}

// ---- the writer ----

struct JsonWriter::State {
    // Must stay declared before writer, which is constructed on it.
    rj::StringBuffer buffer;
    TextWriter writer{buffer};
};

JsonWriter::JsonWriter() : state_(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::startObject() {
    state_->writer.StartObject();
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    state_->writer.EndObject();
    return *this;
}

JsonWriter& JsonWriter::startArray() {
    state_->writer.StartArray();
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    state_->writer.EndArray();
    return *this;
}

// Must be followed by exactly one value, object or array. The Writer checks this order only by its
// asserts.
JsonWriter& JsonWriter::key(std::string_view name) {
    state_->writer.Key(name.data(), static_cast<rj::SizeType>(name.size()));
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    state_->writer.String(text.data(), static_cast<rj::SizeType>(text.size()));
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    state_->writer.Int64(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    // For a number that isn't finite the Writer would emit nothing and return false, leaving a key
    // without its value. A whole double keeps its fraction: 3.0 is written as 3.0.
    if (std::isfinite(number))
        state_->writer.Double(number);
    else
        state_->writer.Null();
    return *this;
}

// A plain C string would convert to bool sooner than to string_view; the const char* overload
// keeps it from landing here.
JsonWriter& JsonWriter::value(bool truth) {
    state_->writer.Bool(truth);
    return *this;
}

JsonWriter& JsonWriter::null() {
    state_->writer.Null();
    return *this;
}

JsonWriter& JsonWriter::value(const Json& json) {
    // Goes on with the same Writer, so the tree lands at the current position, as a member's value
    // or as an array element.
    if (json.value_)
        writeTree(state_->writer, val(json.value_));
    else
        state_->writer.Null();
    return *this;
}

// May be called midway, but the result is complete JSON only once the outermost container is
// closed.
std::string JsonWriter::text() const {
    return {state_->buffer.GetString(), state_->buffer.GetSize()};
}

// A lone string is a whole JSON value, so a fresh writer needs no container around it.
std::string JsonWriter::quote(std::string_view text) {
    JsonWriter w;
    w.value(text);
    return w.text();
}

}  // namespace eng
