#pragma once
// eng::Platform on the desktop: SDL's clipboard and text input, addresses opened with xdg-open.

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace desktop {

class SdlPlatform final : public eng::Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;

    /// Opens http and https addresses in the desktop's browser; anything else is refused (and logged).
    void openUrl(const std::string& url) override;
    void vibrate(float seconds) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void setTextInputActive(bool active) override;
    void quit() override { quitRequested_ = true; }

    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] bool textInputActive() const { return textInputActive_; }
    /// Collects browsers that have exited.
    void reapChildren();

    /// Whether openUrl accepts this address: http(s), no blanks or control bytes.
    static bool isOpenableUrl(const std::string& url);

private:
    bool quitRequested_ = false;
    bool textInputActive_ = false;
    std::vector<int> children_;
};

}  // namespace desktop
