#pragma once
// The device services that the host provides: vibration and opening a web address in the browser.

#include <string>

namespace eng {

class System {
public:
    /// Vibrates for the given seconds; nothing for a length that is not positive.
    static void vibrate(float seconds);
    /// Hands an http or https address to the host's browser. Anything else, or an address holding
    /// blanks or control characters, is refused and false returned.
    static bool openUrl(const std::string& url);
    /// Begins with http:// or https:// (in any case) and goes on.
    [[nodiscard]] static bool isWebAddress(const std::string& url);
};

}  // namespace eng
