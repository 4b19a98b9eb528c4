#pragma once
// What the engine needs from the machine it runs on. The desktop host implements it with a window,
// the test driver headlessly.

#include <string>

namespace eng {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void vibrate(float seconds) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    /// An edit box gained or lost focus: the host starts or stops text input (and input methods).
    virtual void setTextInputActive(bool active) = 0;
    /// The application asked to end.
    virtual void quit() = 0;
};

/// Does nothing; used when no host has attached one, and the base of platforms in tests.
class NullPlatform : public Platform {
public:
    void openUrl(const std::string&) override {}
    void vibrate(float) override {}
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& t) override { clipboard_ = t; }
    void setTextInputActive(bool) override {}
    void quit() override {}

private:
    std::string clipboard_;
};

}  // namespace eng
