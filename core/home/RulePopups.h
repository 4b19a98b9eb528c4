#pragma once
// The game help popups: the Teen Patti how-to-play pictures, the poker rules in five tabs of pictures,
// and the tutorial box with its long text. Each lies over the screen that opens it, takes every touch and
// closes with its close button or the Back key; none sends or stores anything.

#include <string>
#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

/// The scrolling view of one or more pictures stacked from the top, shared by the help popups. The first
/// picture's top stands overshoot points above the content, where its pictures keep a blank margin.
eng::ScrollView* addPictureScroll(eng::Node* parent, eng::Size size, const std::vector<std::string>& pictures,
                                  float pictureScale, float overshoot);

class TeenPatti_TutorialLayer : public eng::ColorLayer {
public:
    static TeenPatti_TutorialLayer* create();
    void removeLayer(eng::Node* sender);
    [[nodiscard]] eng::ScrollView* scrollView() const { return scroll.get(); }
    /// Under the content, as large as the visible area.
    [[nodiscard]] eng::Node* blocker() const { return storedBlocker.get(); }

private:
    bool init();
    eng::Handle<eng::Node> storedBlocker;
    eng::Handle<eng::ScrollView> scroll;
};

class Tavlin_Rule_Layer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "TAVLIN_RULE_LAYER";
    static constexpr int kTabCount = 5;
    static constexpr int kDefaultTab = 4;
    static const char* const kTabTitles[kTabCount];

    static Tavlin_Rule_Layer* create();
    void clickOnBtn(eng::Node* sender);
    void openRuleLayer(int tab);
    void removeLayer(eng::Node* sender);

    [[nodiscard]] int selectedTab() const { return storedSelectedTab; }
    [[nodiscard]] CustomButton* tabButton(int tab) const;
    /// The rule picture shown now, or null.
    [[nodiscard]] eng::Sprite* rulePicture() const;

private:
    bool init();
    void addTabs(float top);

    float tabHeight = 0, tabWidth = 0;
    int storedSelectedTab = -1;
    eng::Handle<eng::Node> storedBlocker;
    eng::Handle<eng::ColorLayer> panel;
    eng::Handle<eng::ColorLayer> content;
};

class T_TutorialLayer : public eng::ColorLayer {
public:
    /// origin 0: the popup lies on the home scene itself; tab 1 opens on "Rules", 2 on "Theme", any other
    /// value leaves the box empty.
    static T_TutorialLayer* create(int origin, int tab);
    void clickOnTab(eng::Node* sender);
    void showTutorialData();
    void removeLayer(eng::Node* sender);

    [[nodiscard]] int selectedTab() const { return storedSelectedTab; }
    [[nodiscard]] eng::Node* contentLayer() const { return content.get(); }
    /// Under the content, as large as the visible area.
    [[nodiscard]] eng::Node* blocker() const { return storedBlocker.get(); }

private:
    bool init(int origin, int tab);
    CustomButton* addTab(const char* title, int tag);

    int origin = 0;
    int tab = 0;
    int storedSelectedTab = -1;
    float y = 0, x = 0;
    eng::Handle<eng::ColorLayer> content;
    eng::Handle<eng::Node> storedBlocker;
    eng::Handle<CustomButton> rulesButton;
    eng::Handle<CustomButton> themeButton;
};
