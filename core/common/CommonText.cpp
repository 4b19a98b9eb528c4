/*
 * Text helpers: comparison, trimming, splitting, escaping, shortening for display, form encoding
 * and the reading of JSON. Most work byte by byte, while the cutting of displayed text goes
 * through code points so that no character is split. Showing a server text on one line runs in
 * stages: control characters become blanks, the label gets its limits, and then the text is
 * shortened until the label reports that it fits. The functions hold no state of their own.
 */
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "core/common/Common.h"
#include "core/common/Utf8Text.h"
#include "core/host/HostValues.h"
#include "engine/io/Json.h"
#include "engine/text/Label.h"

namespace {

const char kWhiteSpace[] = " \n\r\t\f\v";

std::string mapBytes(std::string text, int (*fn)(int)) {
    // The C case functions accept only unsigned char values or EOF, so a negative char from a
    // multi-byte character must be converted first. Case is mapped one byte at a time; in the
    // plain C locale letters outside ASCII stay unchanged.
    for (char& c : text) c = char(fn(static_cast<unsigned char>(c)));
    return text;
}

// The byte set that application/x-www-form-urlencoded leaves as it is; a blank becomes "+".
bool isFormSafe(unsigned char c) {
    return std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_';
}

// Bytes, not characters, are encoded: "a b/é" in UTF-8 becomes "a+b%2F%C3%A9". The loop variable
// is unsigned so that the shift gives a hex digit index of 0 to 15.
void appendFormEncoded(std::string& out, const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (isFormSafe(c)) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

bool Common::checkStringMatch(const std::string& a, const std::string& b) {
    return convertToLowerCase(a) == convertToLowerCase(b);
}

// The searched-for part comes first, the text second. An empty part is found in every text.
bool Common::checkStringIsAvailable(const std::string& part, const std::string& text) {
    return convertToLowerCase(text).find(convertToLowerCase(part)) != std::string::npos;
}

bool Common::compareChar(const char& a, const char& b) {
    return a == b || std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

bool Common::caseInSensStringCompare(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!compareChar(a[i], b[i])) return false;
    return true;
}

bool Common::checkValueIsAvailable(const std::string& value, const std::vector<std::string>& list) {
    for (const auto& item : list)
        if (item == value) return true;
    return false;
}

// Only the exact lower-case word counts; "True" and "1" are false.
bool Common::getBoolFromString(const std::string& text) {
    return text == "true";
}

std::string Common::convertToLowerCase(std::string text) {
    return mapBytes(std::move(text), std::tolower);
}

std::string Common::convertToUpperCase(std::string text) {
    return mapBytes(std::move(text), std::toupper);
}

std::string Common::space2underscore(std::string text) {
    for (char& c : text)
        if (c == ' ') c = '_';
    return text;
}

std::string Common::ltrim(const std::string& text) {
    auto first = text.find_first_not_of(kWhiteSpace);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Common::rtrim(const std::string& text) {
    auto last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// An empty text counts as blank and gives true.
bool Common::checkAllStringWhiteSpace(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

// Empty pieces in the middle are kept, but a delimiter at the end adds none: "a,,b," gives "a",
// "", "b". An empty text gives no pieces at all, so callers must check before taking the first or
// last.
std::vector<std::string> Common::splitString(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, delimiter);) pieces.push_back(piece);
    return pieces;
}

// Unlike splitString there is always at least one piece, and a delimiter at the end leaves an
// empty last one: "a/b/" gives "a", "b", "".
std::vector<std::string> Common::splitpath(const std::string& text, const std::set<char>& delimiters) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (delimiters.count(c))
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// True means that the text contains a double quote, a slash or a backslash.
bool Common::checkTextSpecialCharactor(const std::string& text) {
    return text.find_first_of("\"/\\") != std::string::npos;
}

// True means too long, not acceptable. The count is in bytes: ten ASCII letters pass, while six
// two-byte letters make 12 and are reported.
bool Common::checkUserNameLength(const std::string& name) {
    return name.size() > 10;
}

std::string Common::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == '\'' || c == '/' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string Common::descaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\\') out += c;
    return out;
}

// Dots are removed as if they were grouping marks, so "1.250" gives 1250 and "12.50" gives 1250
// too. Text that is not an integer after that gives 0.
long long Common::convertStringValueInt(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '.') digits += c;
    return hostValue::integer(digits).value_or(0);
}

// The upper bound is never returned: 1 and 7 give 1 to 6. high must be greater than low, because
// their difference is the divisor.
int Common::getRandomNumber(int low, int high) {
    return low + std::rand() % (high - low);
}

// Text that is not valid UTF-8 gives an empty result, and a negative maxChars means no limit.
// "Alexander" with 7 and dots keeps four characters and reads "Alex...".
std::string Common::getTextWithLength(const std::string& text, int maxChars, bool addDots) {
    auto codePoints = utf8ToCodePoints(text);
    if (!codePoints) return {};
    if (maxChars < 0 || std::size_t(maxChars) >= codePoints->size()) return text;
    // The subtraction is done in int and floored at 0 before the conversion; a negative value
    // would turn into a huge size.
    std::size_t keep = addDots ? std::size_t(std::max(maxChars - 3, 0)) : std::size_t(maxChars);
    codePoints->resize(keep);
    return codePointsToUtf8(*codePoints) + (addDots ? "..." : "");
}

std::string Common::oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes past the end read as 0, which matches none of the sequences below, so a sequence
        // cut off at the end is copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        std::size_t length = 0;  // of the control character here, in bytes
        if (byte < 0x20 || byte == 0x7f)
            length = 1;
        else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f)  // U+0080 to U+009F
            length = 2;
        else if (byte == 0xe2 && next == 0x80 && (third == 0xa8 || third == 0xa9))  // U+2028, U+2029
            length = 3;
        if (length == 0) {
            out += text[i];
            continue;
        }
        // A run of them, or one after a blank, makes a single blank.
        if (out.empty() || out.back() != ' ') out += ' ';
        // The loop itself advances by one, so only the remaining bytes of the sequence are skipped
        // here.
        i += length - 1;
    }
    return out;
}

// Searches by halving. The label has to be given each candidate before cutShort can judge it, so
// its text changes several times on the way.
void Common::endInDots(eng::Label* label) {
    if (!label || !label->cutShort()) return;
    const auto codePoints = utf8ToCodePoints(label->text());
    if (!codePoints) return;  // the label holds valid UTF-8 only
    // The longest start that shows whole with the dots after it; none at all leaves the dots alone.
    std::size_t fits = 0, fails = codePoints->size();
    // fails is a length known not to show whole, at first the full text; fits is one that does, or
    // 0. With 10 characters the first try is 5; if that shows, 7 is next, and if that is cut, 6.
    // An empty text skips the loop.
    while (fails - fits > 1) {
        const std::size_t middle = (fits + fails) / 2;
        label->setText(codePointsToUtf8(codePoints->substr(0, middle)) + "...");
        (label->cutShort() ? fails : fits) = middle;
    }
    // Set once more because the last candidate tried may have been one that failed. Trimming
    // avoids a gap before the dots: "New " becomes "New...".
    label->setText(rtrim(codePointsToUtf8(codePoints->substr(0, fits))) + "...");
}

// The width, the single line and the clamping must be in place before endInDots, which asks the
// label whether its text is cut under exactly these limits.
void Common::showOnOneLine(eng::Label* label, const std::string& text, float width) {
    if (!label) return;
    label->setText(oneLine(text));
    label->setDimensions({width, label->dimensions().height});
    label->setMaxLines(1);
    label->setOverflow(eng::Overflow::Clamp);
    endInDots(label);
}

// The order comes from the map, which sorts its keys. Fields b = "2" and a = "x y" give
// "a=x+y&b=2". A field with an empty value still appears, as "key=".
std::string Common::getPostData(const std::map<std::string, std::string>& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        appendFormEncoded(body, key);
        body += '=';
        appendFormEncoded(body, value);
    }
    return body;
}

bool Common::parseJsonData(const std::string& text, eng::Json& document) {
    // Parsed into a separate value first, so that a failure cannot disturb the caller's document.
    auto parsed = eng::Json::parse(text);
    if (!parsed) return false;
    document = *parsed;
    return true;
}

bool Common::isResponseEnableCall(const eng::Json& response) {
    // A record that does not exist gives false, so it does not count as a request to stay silent.
    return response.exists() && checkStringMatch(response["type"].text(), "no_action");
}
