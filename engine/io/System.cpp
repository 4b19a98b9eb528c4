/*
 * Guards the platform's vibration and browser calls by checking the values first and passing on
 * only those that fit.
 */
#include "engine/io/System.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool startsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

void System::vibrate(float seconds) {
    // NaN is not <= 0, so the second test alone would let it through.
    if (!std::isfinite(seconds) || seconds <= 0) return;
    Director::get().platform().vibrate(seconds);
}

bool System::isWebAddress(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    return false;
}

bool System::openUrl(const std::string& url) {
    // Taken as unsigned char because UTF-8 bytes, negative in a signed char, would otherwise count
    // as blanks.
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!isWebAddress(url) || !plain) {
        Log::warn("system", "refused to open an address that is not http or https");
        return false;
    }
    Director::get().platform().openUrl(url);
    return true;
}

}  // namespace eng
