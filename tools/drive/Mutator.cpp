#include "tools/drive/Mutator.h"

#include <array>
#include <limits>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace drive {
namespace {

constexpr std::size_t kLongText = 70000;
constexpr std::size_t kManyRecords = 500;
constexpr std::size_t kManyElements = 2000;
constexpr int kDeepNesting = 200;
constexpr std::size_t kMostChanges = 3;

// Texts that a careless reader misreads. Each path names kEscapeMarker.
const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts{
        "",
        " ",
        "abc",
        "null",
        "true",
        "NaN",
        "inf",
        "-1",
        "0",
        "-0",
        "1.5",
        "-9223372036854775808",
        "9223372036854775807",
        "18446744073709551616",
        "99999999999999999999999999999",
        "1e308",
        "-1e308",
        "0x7fffffff",
        " 12 ",
        "%s%s%s%s%s%n",
        "%x%x%x%x%p",
        "{}",
        "{0}",
        "[]",
        "../../../../tavlin-escape.png",
        "../tavlin-escape/../../tavlin-escape.jpg",
        "/tmp/tavlin-escape.png",
        "..\\..\\tavlin-escape.png",
        "..%2F..%2Ftavlin-escape.png",
        "file:///tmp/tavlin-escape.png",
        "http://127.0.0.1:47800/../../../tavlin-escape.png",
        "http://127.0.0.1:47800/files/..%2F..%2Ftavlin-escape.png",
        "~/tavlin-escape",
        "tavlin-escape/../../../../tavlin-escape",
        "\xff\xfe\xfd",
        "\xc3",
        "caf\xe2\x82",
        "\xed\xa0\x80surrogate",
        "\xf4\x90\x80\x80",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): split so that the escape does not take the "b"
        "a\xc0\xaf"
        "b",
        std::string("nul\0inside", 10),
        "\n\r\t\x1b[2J",
        "\xf0\x9f\x98\x80\xf0\x9f\x83\x8f",
        std::string(kLongText, 'x'),
    };
    return texts;
}

using rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

// Every value of a document with the object that holds it (null for the root and array elements).
struct Place {
    Value* value;
    Value* object;
};

// Member iterators are compared with <: under C++20, clang finds their != ambiguous with its reversed form.
void collect(Value& value, Value* object, std::vector<Place>& into) {
    into.push_back({&value, object});
    if (value.IsObject()) {
        for (auto member = value.MemberBegin(); member < value.MemberEnd(); ++member)
            collect(member->value, &value, into);
    } else if (value.IsArray()) {
        for (auto& element : value.GetArray()) collect(element, nullptr, into);
    }
}

// A value no answer should hold: the extremes of numbers, empty and deep containers, hostile texts.
Value hostileValue(Mutator& mutator, Allocator& allocator) {
    switch (mutator.below(14)) {
        case 0:
            return Value(rapidjson::kNullType);
        case 1:
            return Value(mutator.below(2) == 0);
        case 2:
            return Value(std::numeric_limits<std::int64_t>::max());
        case 3:
            return Value(std::numeric_limits<std::int64_t>::min());
        case 4:
            return Value(std::numeric_limits<std::uint64_t>::max());
        case 5:
            return Value(mutator.below(2) ? 1e308 : -1e308);
        case 6:
            return Value(-1);
        case 7:
            return Value(0.5);
        case 8:
            return Value(rapidjson::kObjectType);
        case 9:
            return Value(rapidjson::kArrayType);
        case 10: {
            Value deep(rapidjson::kArrayType);
            for (int i = 0; i < kDeepNesting; ++i) {
                Value outer(rapidjson::kArrayType);
                outer.PushBack(deep, allocator);
                deep = outer;
            }
            return deep;
        }
        default: {
            std::string text = mutator.hostileText();
            return Value(text.c_str(), rapidjson::SizeType(text.size()), allocator);
        }
    }
}

// One change at the place: its key goes, an array empties or grows, a text and a number swap, or the value is
// replaced by a hostile one.
void change(Mutator& mutator, Place place, Allocator& allocator) {
    std::size_t roll = mutator.below(10);
    if (roll < 3 && place.object) {
        // The key goes missing.
        for (auto member = place.object->MemberBegin(); member < place.object->MemberEnd(); ++member) {
            if (&member->value == place.value) {
                place.object->EraseMember(member);
                break;
            }
        }
    } else if (roll < 4 && place.value->IsArray()) {
        auto array = place.value->GetArray();
        if (array.Empty() || mutator.below(2)) {
            array.Clear();
        } else {
            Value first(array[0], allocator);
            for (std::size_t i = 0; i < kManyElements; ++i) array.PushBack(Value(first, allocator), allocator);
        }
    } else if (roll < 5 && place.value->IsString()) {
        // A number written as a text becomes a number, and any other text a big one.
        char* end = nullptr;
        const char* text = place.value->GetString();
        double number = std::strtod(text, &end);
        if (end != text && *end == '\0')
            place.value->SetDouble(number);
        else
            place.value->SetInt64(std::numeric_limits<std::int64_t>::max());
    } else if (roll < 6 && place.value->IsNumber()) {
        std::string text = std::to_string(place.value->GetDouble());
        place.value->SetString(text.c_str(), rapidjson::SizeType(text.size()), allocator);
    } else {
        *place.value = hostileValue(mutator, allocator);
    }
}

}  // namespace

std::string Mutator::hostileText() {
    const auto& texts = hostileTexts();
    return texts[below(texts.size())];
}

std::string Mutator::mutateJson(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) return json;
    Allocator& allocator = document.GetAllocator();

    std::size_t changes = 1 + below(kMostChanges);
    for (std::size_t c = 0; c < changes; ++c) {
        std::vector<Place> places;
        collect(document, nullptr, places);
        change(*this, places[below(places.size())], allocator);
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    document.Accept(writer);
    return {out.GetString(), out.GetSize()};
}

void Mutator::mutate(srv::Record& record) {
    std::size_t roll = below(10);
    if (roll < 3 && !record.empty()) {
        auto key = std::next(record.begin(), std::ptrdiff_t(below(record.size())));
        record.erase(key);
    } else if (roll < 9 && !record.empty()) {
        auto key = std::next(record.begin(), std::ptrdiff_t(below(record.size())));
        key->second = hostileText();
    } else {
        record[hostileText()] = hostileText();
    }
}

void Mutator::mutate(srv::Event& event) {
    auto mutateRecords = [&](std::vector<srv::Record>& records) {
        std::size_t roll = below(10);
        if (roll == 0 && !records.empty()) {
            records.erase(records.begin() + std::ptrdiff_t(below(records.size())));
        } else if (roll == 1 && !records.empty()) {
            srv::Record copy = records[below(records.size())];
            records.insert(records.end(), kManyRecords, copy);
        } else if (roll == 2) {
            records.clear();
        } else if (!records.empty()) {
            mutate(records[below(records.size())]);
        } else {
            records.push_back({{hostileText(), hostileText()}});
        }
    };
    std::size_t changes = 1 + below(kMostChanges);
    for (std::size_t c = 0; c < changes; ++c) {
        std::visit(
            [&](auto& shape) {
                using Shape = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<Shape, srv::Record>) {
                    mutate(shape);
                } else if constexpr (std::is_same_v<Shape, srv::RecordList>) {
                    mutateRecords(shape.records);
                } else if constexpr (std::is_same_v<Shape, srv::TableList>) {
                    if (shape.tables.empty() || below(4) == 0)
                        shape.tables.push_back({{{hostileText(), hostileText()}}});
                    else
                        mutateRecords(shape.tables[below(shape.tables.size())]);
                } else {
                    mutateRecords(below(2) ? shape.users : shape.extras);
                }
            },
            event);
    }
}

}  // namespace drive
