#pragma once
// A slider: a bar, a progress bar over it up to the thumb, and a thumb. The percent is an integer
// from 0 to a maximum (100 unless told). Setting it from code raises no event.

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

enum class SliderEvent { Down, PercentChanged, Released, Cancelled };

class Slider : public Widget {
public:
    static Slider* create(const std::string& bar, const std::string& progress, const std::string& thumb,
                          const std::string& thumbPressed = {}, const std::string& thumbDisabled = {});
    Slider();

    void loadBar(const std::string& file);
    void loadProgressBar(const std::string& file);
    void loadThumb(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void setNinePatch(bool on, Insets capInsets = {});

    void setPercent(int percent);
    [[nodiscard]] int percent() const { return percent_; }
    void setMaxPercent(int max);
    [[nodiscard]] int maxPercent() const { return max_; }
    /// Every touch event; PercentChanged only when the value actually moved.
    void onEvent(std::function<void(Slider* sender, SliderEvent event)> fn) { event_ = std::move(fn); }

    /// The parts, for tinting them apart.
    [[nodiscard]] Node* barNode() const { return bar_.node(); }
    [[nodiscard]] Node* progressNode() const { return progress_.node(); }
    [[nodiscard]] Node* thumbNode() const { return thumb_.node(); }

    void setContentSize(Size s) override;
    [[nodiscard]] bool hitTest(Vec2 world) const override;
    [[nodiscard]] Description describe() const override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onLookChanged() override { showThumbState(); }
    [[nodiscard]] bool passesDragToScrollView(const Touch&) const override { return false; }

private:
    void layout();
    void showThumbState();
    void follow(Vec2 world);
    void raise(SliderEvent e);

    Picture bar_, progress_, thumb_, thumbPressed_, thumbDisabled_;
    int percent_ = 0, max_ = 100;
    bool forcedSize_ = false;
    std::function<void(Slider*, SliderEvent)> event_;
};

}  // namespace eng
