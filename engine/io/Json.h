#pragma once
// A read-only JSON tree, and a writer for making JSON text.
//
// Json is a cheap view into a parsed document; copies share it. Reading never fails: a missing member, an
// element past the end or a value of another kind reads as the "missing" value, whose accessors give
// their fallbacks. Member names are matched without regard to (ASCII) case and the first match wins;
// members keep their order. No depth of nesting is too deep: parsing and writing both use no recursion.
//
//     auto reply = Json::parse(body);
//     if (reply && reply->has("result")) name = (*reply)["result"]["user_name"].text();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Json {
public:
    enum class Kind { Missing, Null, Bool, Number, String, Array, Object };

    /// The missing value.
    Json() = default;

    /// The tree of text, or nothing when text is not one JSON value (an empty text is not).
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] bool exists() const { return value_ != nullptr; }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
    [[nodiscard]] bool isBool() const { return kind() == Kind::Bool; }
    [[nodiscard]] bool isNumber() const { return kind() == Kind::Number; }
    /// A number without a fraction or exponent that fits 64 bits.
    [[nodiscard]] bool isInteger() const;
    [[nodiscard]] bool isString() const { return kind() == Kind::String; }
    [[nodiscard]] bool isArray() const { return kind() == Kind::Array; }
    [[nodiscard]] bool isObject() const { return kind() == Kind::Object; }

    /// The first member whose name equals name without regard to case, or the missing value.
    [[nodiscard]] Json operator[](std::string_view name) const;
    [[nodiscard]] Json get(std::string_view name) const { return (*this)[name]; }
    [[nodiscard]] bool has(std::string_view name) const { return (*this)[name].exists(); }
    /// An element of an array, or the missing value.
    [[nodiscard]] Json at(std::size_t index) const;
    /// Members of an object, elements of an array, 0 for anything else.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }

    /// Numbers exactly (a fraction is cut off), true as 1, false as 0; texts and everything else as 0.
    /// fallback only when missing or null. Out-of-range numbers are clamped.
    [[nodiscard]] std::int64_t integer(std::int64_t fallback = 0) const;
    [[nodiscard]] double number(double fallback = 0) const;
    /// true, or a number other than 0; texts are not converted.
    [[nodiscard]] bool boolean(bool fallback = false) const;
    /// A string as it is; a number, true or false as its JSON text; an object or array as its JSON text;
    /// fallback when missing or null.
    [[nodiscard]] std::string text(std::string_view fallback = {}) const;
    /// The JSON text of this value ("" when missing).
    [[nodiscard]] std::string write() const;

    struct Member;
    /// Members in their order; an empty list when this is no object.
    [[nodiscard]] std::vector<Member> members() const;
    /// Elements in their order; an empty list when this is no array.
    [[nodiscard]] std::vector<Json> elements() const;

private:
    friend class JsonWriter;
    struct Document;
    Json(std::shared_ptr<const Document> doc, const void* value) : doc_(std::move(doc)), value_(value) {}

    std::shared_ptr<const Document> doc_;
    const void* value_ = nullptr;  // a value inside doc_
};

struct Json::Member {
    std::string_view name;  // valid while any Json of the same tree lives
    Json value;
};

/// Builds JSON text, escaping every string (quotes, backslashes, control characters and newlines).
///
///     JsonWriter w;
///     w.startObject().key("name").value(name).key("chips").value(chips).endObject();
///     settings.setText("record", w.text());
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& startObject();
    JsonWriter& endObject();
    JsonWriter& startArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
    /// Not-a-number and infinities, which JSON cannot hold, are written as null.
    JsonWriter& value(double number);
    JsonWriter& value(bool truth);
    JsonWriter& null();
    /// A whole parsed value (a missing one is written as null).
    JsonWriter& value(const Json& json);

    /// The text so far.
    [[nodiscard]] std::string text() const;

    /// text as a JSON string, with its quotes.
    static std::string quote(std::string_view text);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace eng
