/*
 * Builds GET and POST requests and failed responses, percent-encoding form fields for the body of
 * a POST.
 */
#include "engine/io/Http.h"

namespace eng {

namespace {

const std::string kFormType = "Content-Type: application/x-www-form-urlencoded";

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The loop variable is unsigned so that bytes above 0x7F can't give a negative index into kHex. A
// space, 0x20, becomes %20, and the bytes C3 A9 become %C3%A9.
void appendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
}

}  // namespace

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::post(std::string url, const std::vector<std::pair<std::string, std::string>>& form) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.headers.emplace_back(kFormType);
    r.body = encodeForm(form);
    return r;
}

// body stays nullopt here, whereas post with an empty form sets a body of zero bytes.
HttpRequest HttpRequest::postEmpty(std::string url) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    return r;
}

std::string HttpRequest::encodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        // Even a field with an empty name and value adds "=", so out is empty only before the
        // first field.
        if (!out.empty()) out += '&';
        appendEncoded(out, name);
        out += '=';
        appendEncoded(out, value);
    }
    return out;
}

// code and success keep their defaults, kNoStatus and false.
HttpResponse HttpResponse::failed(std::string why) {
    HttpResponse r;
    r.error = std::move(why);
    return r;
}

}  // namespace eng
