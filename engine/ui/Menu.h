#pragma once
// A menu of tappable items: pictures or labels, each with a callback. A touch that begins on an item
// with a callback is the menu's (it swallows); items without one let the touch through.

#include <functional>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "engine/ui/DragHandOver.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class MenuItem : public Node {
public:
    MenuItem();
    void setCallback(std::function<void(MenuItem* sender)> fn) { callback_ = std::move(fn); }
    [[nodiscard]] bool hasCallback() const { return bool(callback_); }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    /// The pressed look while a touch is on the item.
    virtual void setSelected(bool selected);
    /// Runs the callback, as a completed tap does.
    void activate();

protected:
    virtual void showState() {}

private:
    std::function<void(MenuItem*)> callback_;
    bool enabled_ = true, selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected = {},
                                 const std::string& disabled = {}, std::function<void(MenuItem*)> callback = {});
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    /// Stretches the pictures to the new size.
    void setContentSize(Size s) override;
    [[nodiscard]] Description describe() const override { return {"menuitem", {}, normal_.file()}; }

protected:
    void showState() override;

private:
    void layout();
    Picture normal_, selected_, disabled_;
};

class MenuItemLabel : public MenuItem {
public:
    /// Takes the label as its child; the item is the label's size.
    static MenuItemLabel* create(Label* label, std::function<void(MenuItem*)> callback = {});
    [[nodiscard]] Label* label() const { return label_.get(); }
    void setString(std::string_view text);
    void setSelected(bool selected) override;
    [[nodiscard]] Description describe() const override;

    /// The scale of the label while selected.
    static constexpr float kSelectedZoom = 1.2f;

private:
    void fitLabel();
    Handle<Label> label_;
};

class Menu : public Node {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    Menu();
    void addItem(MenuItem* item, int z = 0);
    [[nodiscard]] std::vector<MenuItem*> items() const;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow);
    /// Lines the items up in a row (or a column) centred on the menu's origin, padding points apart.
    void alignItemsHorizontally(float padding = 5);
    void alignItemsVertically(float padding = 5);
    [[nodiscard]] Description describe() const override { return {"menu", {}, {}}; }

private:
    [[nodiscard]] MenuItem* itemAt(Vec2 world) const;

    TouchListener* listener_ = nullptr;
    Handle<MenuItem> selected_;
    DragHandOver scrolling_;  // a drag that starts on an item scrolls the view around the menu instead
    bool enabled_ = true, tracking_ = false;
};

}  // namespace eng
