// Every popup dims what it covers by the same amount: a screen behind one popup does not look more live, or
// less, than behind another.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/common/Modal.h"
#include "engine/render/Image.h"
#include "tools/drive/Driver.h"

using drive::Driver;

namespace {

/// The colour at a corner of the window, which every sample below leaves to the screen behind its popup.
std::array<int, 3> cornerColour(Driver& app, const std::string& sample) {
    app.open(sample);
    app.wait(2);
    const std::string file = app.dataDir() + "/" + sample + ".png";
    app.shot(file);
    auto picture = eng::Image::load(file);
    if (!picture) return {};
    const std::uint8_t* p = picture->pixel(6, picture->height - 6);
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(ModalDim, EveryPopupDimsTheScreenBelowItByTheOneDim) {
    struct Case {
        const char* popup;
        const char* below;  // the same screen without it
    };
    const Case cases[] = {
        {"settings", "home"},
        {"settings-guest-limit", "home"},
        {"blocked-list", "home"},
        {"home-exit", "home"},
        {"profile-editor-older", "home"},
        {"rate-us", "home"},
        {"signup-photo-access", "signup-photo"},
        {"signup-location-permission", "signup-location"},
    };
    const float kept = 1 - float(kModalDim.a) / 255;
    Driver app({.size = {1920, 1080}});
    for (const Case& c : cases) {
        const auto bare = cornerColour(app, c.below), dimmed = cornerColour(app, c.popup);
        for (std::size_t i = 0; i < bare.size(); ++i) {
            ASSERT_GT(bare[i], 0) << c.below;
            // Two levels of eight bits either way: the backdrop is dithered.
            EXPECT_NEAR(float(dimmed[i]), float(bare[i]) * kept, 2.0f) << c.popup << " over " << c.below;
        }
    }
}
