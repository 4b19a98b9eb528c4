#pragma once
// The raise panel that slides in from the right at the own turn: a chip slider from the minimum raise to the
// maximum, one-percent steps, half-pot, full-pot and all-in buttons, and Confirm. The amount shown is the
// amount sent; a finished raise goes out through the action bar as RAISE, once.

#include <cstdint>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

class GamePlay;

class RaiseSliderLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "RAISE_SLIDER_LAYER";
    /// Tags of the panel's buttons (not turn action codes).
    static constexpr int kPlusTag = 100;
    static constexpr int kMinusTag = 101;
    static constexpr int kFullPotTag = 102;
    static constexpr int kHalfPotTag = 103;
    static constexpr int kConfirmTag = 105;
    static constexpr int kAllInTag = 307;

    /// balance: the own chips on the table; a maximum above it is lowered to it. Null when it cannot be made.
    static RaiseSliderLayer* create(std::int64_t balance, std::int64_t minimum, std::int64_t maximum);

    /// The All In caption and the grey look of pot buttons out of range; after the panel is on the table.
    void checkAllBtnsCall();
    /// The rounded amount for a slider percent, never below the minimum.
    [[nodiscard]] std::int64_t getSliderValues(int percent) const;
    /// What Confirm sends at a percent: the minimum at 0, the maximum at 100, else getSliderValues.
    [[nodiscard]] std::int64_t confirmAmount(int percent) const;
    /// Whether a pot button's amount lies within the raise range.
    [[nodiscard]] bool isPotAmountUsable(std::int64_t amount) const;
    /// Every button's tap; acts on release only.
    void clickOnConfirmBtn(eng::Node* sender, eng::TouchPhase phase);
    /// Slides out to the right over 0.2 s, then removes itself; the panel takes no taps meanwhile.
    void closeRaiseSlider();
    void touchBtn(eng::Node*) {}
    /// Moves the slider to a percent and shows the amount it stands for, as a drag would.
    void setSliderPercent(int percent);

    // The lesson's demonstration.
    bool disableSliderTouch();
    void showAutoPercentage(int);
    void showSliderPercentage(float);

    [[nodiscard]] eng::Slider* slider() const { return storedSlider.get(); }
    [[nodiscard]] eng::Label* valueLabel() const { return storedValueLabel.get(); }
    [[nodiscard]] eng::Button* buttonWithTag(int tag) const;
    [[nodiscard]] bool isClosing() const { return storedIsClosing; }
    /// The height of the panel that shows, in the layer's points: the layer itself covers the whole design.
    [[nodiscard]] float panelHeight() const;

    std::int64_t minimumAmount = 0;
    std::int64_t maximumAmount = 0;
    std::int64_t balance = 0;
    bool isAllIn = false;
    int lastTenMark = 0;
    bool isTouchDisabled = false;
    int lastPercent = 0;

private:
    bool init(std::int64_t balance, std::int64_t minimum, std::int64_t maximum);
    void intializeVariables();
    void createComponents();
    /// A transparent button over the panel's picture: a tap on its empty surface would otherwise close the panel.
    void addSurfaceCatcher(eng::Node* controls);
    /// Tags of the layout's buttons and their touch handler; the All In title, the confirm button and the labels.
    void wireButtons(eng::Node* controls);
    /// The slider in place of the layout's placeholder, full and fixed when there is nothing to slide.
    void addSlider(eng::Node* controls);
    void onSliderEvent(eng::Slider* sender, eng::SliderEvent event);
    /// The label for a percent: the amount Confirm would send there, or "All In".
    void showValueText(int percent);
    void stepPercent(int step);
    void finishWith(std::int64_t amount);
    [[nodiscard]] GamePlay* table() const;
    [[nodiscard]] std::int64_t tablePot() const;

    eng::Handle<eng::Slider> storedSlider;
    eng::Handle<eng::Label> storedValueLabel;
    eng::Handle<eng::Label> minimumLabel;
    eng::Handle<eng::Label> allInTitle;
    eng::Handle<eng::Button> confirmButton;
    bool storedIsClosing = false;
};
