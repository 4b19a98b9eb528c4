#pragma once
// A single-choice picker over a plain list of texts, built in code: a title, one row per text, and a
// close button. It reports the picked text's position, counted from 1, once before it closes.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

namespace eng {
class Sprite;
}

class ChooseOptionsPopup : public eng::ColorLayer {
public:
    using Callback = std::function<void(int position)>;

    /// The opener adds the popup as its child; items holds count texts.
    static ChooseOptionsPopup* create(const std::string& title, int count, const std::vector<std::string>& items,
                                      Callback onChoose);

    void createComponents(int count, const std::vector<std::string>& items, Callback onChoose);
    void addSpriteTouchEvents(eng::Sprite* row);
    void removePopUp(eng::Node* sender);
    [[nodiscard]] const std::vector<eng::Handle<eng::Sprite>>& rows() const { return storedRows; }

private:
    void choose(int position);
    /// Sizes and places a layer of the popup over three canvases each way, centred on the canvas.
    void reachPastCanvas(eng::Node* layer) const;

    eng::Handle<eng::Node> blocker;
    Callback callback;
    std::string title;
    std::vector<eng::Handle<eng::Sprite>> storedRows;
};
