#pragma once
// A bar filled to a percent, from the left or from the right; plain or nine-patch.

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class LoadingBar : public Widget {
public:
    enum class Direction { LeftToRight, RightToLeft };

    static LoadingBar* create(const std::string& file, float percent = 0, Direction d = Direction::LeftToRight);
    LoadingBar();

    void loadPicture(const std::string& file);
    void setNinePatch(bool on, Insets capInsets = {});
    /// Clamped to 0..100.
    void setPercent(float percent);
    [[nodiscard]] float percent() const { return percent_; }
    void setDirection(Direction d);
    [[nodiscard]] Direction direction() const { return direction_; }

    void setContentSize(Size s) override;
    [[nodiscard]] Description describe() const override { return {"loadingbar", {}, bar_.file()}; }

private:
    void layout();

    Picture bar_;
    float percent_ = 0;
    Direction direction_ = Direction::LeftToRight;
    bool forcedSize_ = false;
};

}  // namespace eng
