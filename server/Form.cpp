/*
 * Converts between a urlencoded request body and a map of decoded text. Decoding splits the raw
 * body at "&" and "=" before it undoes any escape, so an escaped separator stays part of its key
 * or value. One broken escape rejects the whole body.
 */
#include "server/Form.h"

namespace srv {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

std::optional<std::string> decodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" fails here, while "%41" passes and gives
            // 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<Form> decodeForm(std::string_view body, std::size_t* decodedBytes) {
    Form form;
    std::size_t bytes = 0;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        // Without a further "&", `end` is npos and the pair is all that remains. "a=1&&b&a=2"
        // skips the empty pair and yields a = "1" and b = "", with 5 bytes counted.
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        if (pair.empty()) continue;
        // Only the first "=" separates, so "k=a=b" gives k the value "a=b".
        const std::size_t equals = pair.find('=');
        auto key = decodeComponent(pair.substr(0, equals));
        auto value = decodeComponent(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!key || !value) return std::nullopt;
        // Sizes are taken before the move below, which may leave both strings empty.
        bytes += key->size() + value->size();
        form.emplace(std::move(*key), std::move(*value));
    }
    if (decodedBytes) *decodedBytes = bytes;
    return form;
}

std::string encodeForm(const Form& form) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](const std::string& text) {
        std::string out;
        // Unsigned, so that a byte above 127 gives a table index from 0 to 15 and not a negative
        // one: 0xC3 becomes "%C3".
        for (const unsigned char c : text) {
            if (isUnreserved(c)) {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [key, value] : form) {
        if (!body.empty()) body += '&';
        body += encode(key) + "=" + encode(value);
    }
    return body;
}

}  // namespace srv
