/*
 * Pins down how Json reads a document and how JsonWriter builds one. A successful parse gives a
 * value that is walked by name or index, and a lookup that finds nothing gives a Missing value, so
 * chains need no checks on the way. Reads convert by the kind of the value and use the caller's
 * default only in certain cases. Written text is parsed again to show that nothing was lost, and
 * very deep nesting and 64-bit integers are tried because recursion and doubles would fail there.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Json.h"

using eng::Json;
using eng::JsonWriter;

namespace {

// EXPECT notes a failed parse without ending the test, so an empty Json is returned then and the
// failed result is never dereferenced.
Json parsed(std::string_view text) {
    auto json = Json::parse(text);
    EXPECT_TRUE(json) << text;
    return json ? *json : Json();
}

}  // namespace

TEST(Json, RejectsWhatIsNotOneValue) {
    // In turn: nothing, blanks, an unclosed object, a trailing comma, text after the value, a word
    // cut short, single quotes and a missing comma.
    for (std::string_view bad : {"", "   ", "{", "[1,]", "{\"a\":1} x", "tru", "{'a':1}", "[1 2]"}) {
        EXPECT_FALSE(Json::parse(bad)) << '"' << bad << '"';
    }
    std::string error;
    EXPECT_FALSE(Json::parse("", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Json, MemberLookupIgnoresCaseAndTakesTheFirstMatch) {
    Json json = parsed(R"({"Status":"first","STATUS":"second","status":"third","user_Name":"Ann"})");
    // The third member matches letter for letter, but position decides, not the closeness of the
    // match.
    EXPECT_EQ(json["status"].text(), "first");
    EXPECT_EQ(json["sTaTuS"].text(), "first");
    EXPECT_EQ(json["USER_NAME"].text(), "Ann");
    EXPECT_TRUE(json.has("user_name"));
    // Names are compared whole: neither a shorter nor a longer one matches.
    EXPECT_FALSE(json.has("user"));
    EXPECT_FALSE(json.has("user_name_"));
}

TEST(Json, MembersKeepTheirOrder) {
    // The names "a" and "A" are both kept, although a lookup could reach only the first.
    Json json = parsed(R"({"z":1,"a":2,"m":3,"A":4})");
    std::string names;
    std::int64_t sum = 0;
    for (const auto& [name, value] : json.members()) {
        names += name;
        // Each value adds one decimal digit, so 1234 proves the order as well as the values.
        sum = sum * 10 + value.integer();
    }
    EXPECT_EQ(names, "zamA");
    EXPECT_EQ(sum, 1234);
    EXPECT_EQ(json.write(), R"({"z":1,"a":2,"m":3,"A":4})");
}

TEST(Json, KindsOfValues) {
    Json json = parsed(R"({"o":{},"a":[],"s":"x","i":3,"d":2.5,"t":true,"f":false,"n":null})");
    EXPECT_EQ(json.kind(), Json::Kind::Object);
    EXPECT_EQ(json["o"].kind(), Json::Kind::Object);
    EXPECT_EQ(json["a"].kind(), Json::Kind::Array);
    EXPECT_EQ(json["s"].kind(), Json::Kind::String);
    EXPECT_EQ(json["i"].kind(), Json::Kind::Number);
    // A whole number and a fraction share one kind; only isInteger() tells them apart.
    EXPECT_TRUE(json["i"].isInteger());
    EXPECT_EQ(json["d"].kind(), Json::Kind::Number);
    EXPECT_FALSE(json["d"].isInteger());
    EXPECT_EQ(json["t"].kind(), Json::Kind::Bool);
    EXPECT_EQ(json["f"].kind(), Json::Kind::Bool);
    EXPECT_EQ(json["n"].kind(), Json::Kind::Null);
    // Absent is a kind of its own, distinct from a null that is present.
    EXPECT_EQ(json["absent"].kind(), Json::Kind::Missing);
    EXPECT_FALSE(json["absent"].exists());
    // Each step from a Missing value, by name or by index, gives Missing again.
    EXPECT_EQ(json["absent"]["deeper"].at(3)["still"].kind(), Json::Kind::Missing);
}

TEST(Json, ReadingAsIntegerConvertsOnlyNumbersAndTruth) {
    Json json = parsed(R"({"t":true,"f":false,"s":"42","i":-7,"d":9.99,"neg":-9.99,"n":null,"o":{"x":1}})");
    EXPECT_EQ(json["t"].integer(), 1);
    EXPECT_EQ(json["f"].integer(), 0);
    EXPECT_EQ(json["s"].integer(), 0);  // no conversion of texts
    // The default stands in for null and absent values only. A text is present, so it gives 0 even
    // though 5 is offered.
    EXPECT_EQ(json["s"].integer(5), 0);
    EXPECT_EQ(json["i"].integer(), -7);
    EXPECT_EQ(json["d"].integer(), 9);
    // The fraction is cut towards zero; rounding down would give -10.
    EXPECT_EQ(json["neg"].integer(), -9);
    EXPECT_EQ(json["o"].integer(), 0);
    EXPECT_EQ(json["n"].integer(5), 5);
    EXPECT_EQ(json["absent"].integer(5), 5);
    EXPECT_TRUE(json["t"].boolean());
    EXPECT_FALSE(json["s"].boolean(true));
    EXPECT_TRUE(json["i"].boolean());
    EXPECT_TRUE(json["absent"].boolean(true));
    EXPECT_DOUBLE_EQ(json["d"].number(), 9.99);
    EXPECT_DOUBLE_EQ(json["i"].number(), -7.0);
    EXPECT_DOUBLE_EQ(json["s"].number(1.5), 0.0);
}

TEST(Json, SixtyFourBitIntegersStayExact) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    Json json = parsed(R"({"max":9223372036854775807,"min":-9223372036854775808,"odd":9007199254740993,)"
                       R"("huge":18446744073709551615,"float":1e30,"negfloat":-1e30})");
    EXPECT_EQ(json["max"].integer(), kMax);
    EXPECT_EQ(json["min"].integer(), kMin);
    EXPECT_EQ(json["odd"].integer(), 9007199254740993);  // 2^53 + 1, lost by a double
    EXPECT_EQ(json["odd"].text(), "9007199254740993");
    // Numbers out of range stop at the nearest limit and do not wrap: 2^64 - 1 and 1e30 give the
    // maximum, -1e30 the minimum.
    EXPECT_EQ(json["huge"].integer(), kMax);
    EXPECT_EQ(json["float"].integer(), kMax);
    EXPECT_EQ(json["negfloat"].integer(), kMin);

    JsonWriter w;
    w.startArray().value(kMax).value(kMin).value(std::int64_t{9007199254740993}).endArray();
    EXPECT_EQ(w.text(), "[9223372036854775807,-9223372036854775808,9007199254740993]");
    EXPECT_EQ(parsed(w.text()).at(2).integer(), 9007199254740993);
}

TEST(Json, TextOfEachKind) {
    Json json = parsed(R"({"s":"héllo","i":12,"d":0.5,"t":true,"n":null,"o":{"a":[1,"x"]},"e":""})");
    EXPECT_EQ(json["s"].text(), "héllo");
    EXPECT_EQ(json["i"].text(), "12");
    EXPECT_EQ(json["d"].text(), "0.5");
    EXPECT_EQ(json["t"].text(), "true");
    EXPECT_EQ(json["n"].text("none"), "none");
    EXPECT_EQ(json["absent"].text("none"), "none");
    // An empty text is still a value, so the default is not used.
    EXPECT_EQ(json["e"].text("none"), "");
    EXPECT_EQ(json["o"].text(), R"({"a":[1,"x"]})");
}

TEST(Json, StringsWithEscapesAndNulsReadWhole) {
    Json json = parsed(R"(["a\"b\\c\nd\u0000e\u00e9\ud83d\ude00"])");
    EXPECT_EQ(json.at(0).text(), std::string("a\"b\\c\nd\0e\xc3\xa9\xf0\x9f\x98\x80", 15));
}

TEST(Json, ElementsAndSizes) {
    Json json = parsed(R"({"list":[10,20,30],"obj":{"a":1,"b":2},"s":"abc"})");
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["list"].size(), 3u);
    EXPECT_EQ(json["obj"].size(), 2u);
    // Only elements and members are counted, so a text has size 0, whatever its length.
    EXPECT_EQ(json["s"].size(), 0u);
    EXPECT_EQ(json["list"].at(1).integer(), 20);
    EXPECT_FALSE(json["list"].at(3).exists());
    // Asking for the wrong sort of children gives an empty list, so a loop over it simply does not
    // run.
    EXPECT_TRUE(json["obj"].elements().empty());
    EXPECT_TRUE(json["list"].members().empty());
    std::int64_t sum = 0;
    for (const Json& e : json["list"].elements()) sum += e.integer();
    EXPECT_EQ(sum, 60);
}

TEST(Json, AViewOutlivesTheParseResult) {
    Json inner;
    {
        auto json = Json::parse(R"({"result":{"user_name":"Bo"}})");
        ASSERT_TRUE(json);
        // The parse result ends with this block, so the inner value must itself keep the
        // document's data alive.
        inner = (*json)["result"];
    }
    EXPECT_EQ(inner["user_name"].text(), "Bo");
}

TEST(Json, NoDepthOfNestingCrashesIt) {
    // With a million levels, code that called itself once per level would run out of stack,
    // whether in parsing, writing or freeing.
    constexpr std::size_t kDepth = 1'000'000;
    EXPECT_FALSE(Json::parse(std::string(kDepth, '[')));
    EXPECT_FALSE(Json::parse(std::string(kDepth, '{')));

    const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    auto json = Json::parse(deep);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->write(), deep);
    Json at = *json;
    for (int i = 0; i < 1000; ++i) at = at.at(0);
    EXPECT_TRUE(at.isArray());

    std::string objects;
    // A tenth of the depth, 100,000 objects each holding the next, with the number 1 innermost.
    for (std::size_t i = 0; i < kDepth / 10; ++i) objects += R"({"k":)";
    objects += "1";
    objects += std::string(kDepth / 10, '}');
    auto nested = Json::parse(objects);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->write(), objects);
    JsonWriter w;
    w.value(*nested);
    EXPECT_EQ(w.text().size(), objects.size());
}

TEST(Json, TheWriterEscapesSoThatValuesReadBack) {
    // The count of 38 ends the first piece just after the bell character. The NUL is added by
    // itself, since a literal would stop there.
    const std::string nasty = std::string("quote\" back\\ slash/ nl\n cr\r tab\t bell\x07 nul", 38) + '\0' + "end é 😀";
    JsonWriter w;
    w.startObject()
        .key("text")
        .value(nasty)
        .key("key \"with\" quotes\n")
        .value(true)
        .key("n")
        .null()
        .key("d")
        .value(0.25)
        .key("inf")
        .value(std::numeric_limits<double>::infinity())
        .key("i")
        .value(-3)
        .endObject();
    const std::string text = w.text();
    // JSON allows no raw control characters inside a string, so these must have been written as
    // escapes.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    Json back = parsed(text);
    EXPECT_EQ(back["text"].text(), nasty);
    EXPECT_TRUE(back["KEY \"WITH\" QUOTES\n"].boolean());
    EXPECT_TRUE(back["n"].isNull());
    EXPECT_DOUBLE_EQ(back["d"].number(), 0.25);
    // JSON has no infinity, so the writer puts null in its place.
    EXPECT_TRUE(back["inf"].isNull());
    EXPECT_EQ(back["i"].integer(), -3);
    EXPECT_EQ(JsonWriter::quote("a\"b\n"), R"("a\"b\n")");
}

TEST(Json, AParsedValueWritesBackInsideANewDocument) {
    Json record = parsed(R"({"name":"Ann","chips":5000000000,"tags":["a","b"]})");
    JsonWriter w;
    w.startObject();
    // Members come in document order, so the copy keeps the layout of the record while one value
    // is replaced. The number 5000000000 does not fit in 32 bits and must come through unchanged.
    for (const auto& [name, value] : record.members()) {
        w.key(name);
        if (name == "name")
            w.value("Bea");
        else
            w.value(value);
    }
    // A Missing value is written as null, so the key is not left without a value.
    w.key("missing").value(record["missing"]);
    w.endObject();
    EXPECT_EQ(w.text(), R"({"name":"Bea","chips":5000000000,"tags":["a","b"],"missing":null})");
}
