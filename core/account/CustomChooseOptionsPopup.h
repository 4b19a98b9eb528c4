#pragma once
// The single-choice picker over a profile option: one row per option, the current choice marked, and
// the picked id reported once before it closes. Mode 1 shows the option's icon, the player's own photo,
// the title and "Skip" above the list; mode 2 the option's name and title.

#include <functional>
#include <vector>

#include "core/account/UserOption.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

namespace eng {
class ScrollView;
}

class CustomChooseOptionsPopup : public eng::ColorLayer {
public:
    using Callback = std::function<void(int id)>;
    static constexpr int kWithIconMode = 1, kNamedMode = 2;

    /// The opener keeps option alive while the popup is open, and adds the popup as its child.
    static CustomChooseOptionsPopup* create(const UserOption& option, int mode, Callback onChoose);

    void createComponents(const UserOption& option, Callback onChoose);
    void addSpriteTouchEvents(eng::Sprite* row, int unused);
    void removePopUp(eng::Node* sender);
    [[nodiscard]] const std::vector<eng::Handle<eng::Sprite>>& rows() const { return storedRows; }

protected:
    void onEnter() override;

private:
    void showOptionIcon(eng::Node& panel, const UserOption& option);
    void showOwnPhoto(eng::Node& panel);
    void addSkip(eng::Node& panel);
    void fillList(eng::ScrollView& view, const UserOption& option);
    void choose(eng::Sprite* row);

    eng::Handle<eng::Node> blocker;
    Callback callback;
    std::vector<eng::Handle<eng::Sprite>> storedRows;
    int mode = kNamedMode;
};
