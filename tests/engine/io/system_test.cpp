/*
 * Calls eng::System and checks what reaches the host platform. The fixture puts a recording
 * platform into the Director before each of its tests and takes it out afterwards, so a call
 * travels from System through the Director into two lists that the tests compare. The last test
 * uses no fixture and runs with no platform set.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/System.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace {

class RecordingPlatform final : public eng::Platform {
public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void vibrate(float seconds) override { vibrations.push_back(seconds); }
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
    void setTextInputActive(bool) override {}
    void quit() override {}

    std::vector<std::string> opened;
    std::vector<float> vibrations;
};

class SystemTest : public testing::Test {
protected:
    void SetUp() override { eng::Director::get().setPlatform(&platform); }
    // The platform is a member of the fixture and dies with it, so the Director must let go of the
    // pointer first.
    void TearDown() override { eng::Director::get().setPlatform(nullptr); }
    RecordingPlatform platform;
};

}  // namespace

TEST_F(SystemTest, OpensOnlyWebAddresses) {
    const std::vector<std::string> accepted{"https://example.com/help?x=1&y=2", "http://127.0.0.1:8080/",
                                            "HTTPS://EXAMPLE.COM"};
    const std::vector<std::string> refused{"",
                                           "http://",
                                           "https://",
                                           "ftp://example.com",
                                           "file:///etc/passwd",
                                           "javascript:alert(1)",
                                           "intent://scan",
                                           "example.com",
                                           "https://exa mple.com",
                                           "https://a\n--flag",
                                           " http://a",
                                           "tel:123"};
    for (const auto& url : accepted) EXPECT_TRUE(eng::System::openUrl(url)) << url;
    for (const auto& url : refused) EXPECT_FALSE(eng::System::openUrl(url)) << url;
    // Comparing the whole list also proves that no refused address got through, and that accepted
    // ones arrive in order and unchanged, upper case included.
    EXPECT_EQ(platform.opened, accepted);
}

TEST_F(SystemTest, VibratesForPositiveLengthsOnly) {
    // NaN compares false with everything, so a guard that only turned away seconds <= 0 would let
    // it pass.
    for (float seconds : {0.5f, 0.0f, -1.0f, NAN, 2.0f}) eng::System::vibrate(seconds);
    EXPECT_EQ(platform.vibrations, (std::vector<float>{0.5f, 2.0f}));
}

TEST(System, WithoutAHostNothingFails) {
    // The result says that the address is acceptable, not that something opened it.
    EXPECT_TRUE(eng::System::openUrl("https://example.com"));
    eng::System::vibrate(1);
}
