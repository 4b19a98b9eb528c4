/*
 * Runs tappable items from a single touch listener on the menu. A touch selects the item under it,
 * the selection follows the finger from item to item, and lifting it on the selected item runs
 * that item's callback. A drag handed over to scrolling drops the selection first, so it activates
 * nothing. Items only keep their state and show it, by switching pictures or zooming a label.
 */
#include "engine/ui/Menu.h"

namespace eng {

// ---- items ----

MenuItem::MenuItem() {
    // The align methods set positions as item centres and rely on this anchor.
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // Runs a copy, so the callback may replace itself or destroy the item without ending the
    // function being run.
    auto fn = callback_;
    fn(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, std::function<void(MenuItem*)> callback) {
    auto* item = make<MenuItemImage>();
    item->normal_.load(item, normal, -3);
    item->selected_.load(item, selected, -2);
    item->disabled_.load(item, disabled, -1);
    item->setCallback(std::move(callback));
    item->layout();
    return item;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    normal_.load(this, file, -3);
    layout();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    selected_.load(this, file, -2);
    layout();
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    disabled_.load(this, file, -1);
    layout();
}

void MenuItemImage::layout() {
    // Sets the size even when it is unchanged, because setContentSize() is also what fits a newly
    // loaded picture.
    setContentSize(normal_.loaded() ? normal_.naturalSize() : contentSize());
    showState();
}

void MenuItemImage::setContentSize(Size s) {
    MenuItem::setContentSize(s);
    for (Picture* p : {&normal_, &selected_, &disabled_}) p->fit(s);
}

// Shows one picture at a time. A state whose picture is not loaded falls back: a disabled item
// without a disabled picture looks like an enabled one.
void MenuItemImage::showState() {
    bool off = !isEnabled() && disabled_.loaded();
    bool pressed = !off && isSelected() && selected_.loaded();
    normal_.setVisible(!off && !pressed);
    selected_.setVisible(pressed);
    disabled_.setVisible(off);
}

MenuItemLabel* MenuItemLabel::create(Label* label, std::function<void(MenuItem*)> callback) {
    auto* item = make<MenuItemLabel>();
    item->setCallback(std::move(callback));
    if (label) {
        if (label->parent()) label->removeFromParent(false);
        item->addChild(label);
        item->label_ = label;
    }
    item->fitLabel();
    return item;
}

void MenuItemLabel::setString(std::string_view text) {
    if (Label* l = label_) l->setText(text);
    fitLabel();
}

// Anchors the label at its middle, so the zoom in setSelected() grows it evenly on all sides. It
// must run again whenever the text changes the label's size.
void MenuItemLabel::fitLabel() {
    Label* l = label_;
    if (!l) return;
    setContentSize(l->contentSize());
    l->setAnchor({0.5f, 0.5f});
    l->setPosition(contentSize().center());
}

void MenuItemLabel::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    if (Label* l = label_) l->setScale(selected ? kSelectedZoom : 1);
}

Node::Description MenuItemLabel::describe() const {
    const Label* l = label_;
    return {"menuitem", l ? l->text() : std::string(), {}};
}

// ---- the menu ----

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* m = make<Menu>();
    for (MenuItem* item : items) m->addItem(item);
    return m;
}

Menu::Menu() {
    setCascadeOpacity(true);
    setCascadeColor(true);
    TouchListener l;
    l.swallow = true;
    l.began = [this](const Touch& t) {
        // While one touch is being followed, a second one is refused.
        if (tracking_ || !enabled_ || !isShown()) return false;
        MenuItem* item = itemAt(t.location);
        if (!item) return false;
        tracking_ = true;
        scrolling_.drop();
        selected_ = item;
        item->setSelected(true);
        return true;
    };
    l.moved = [this](const Touch& t) {
        // On hand-over the callback clears the selection, so the item loses its pressed look and
        // the end of the touch has nothing to activate.
        const bool handed = scrolling_.moved(*this, t, true, [this] {
            if (MenuItem* was = selected_) was->setSelected(false);
            selected_ = nullptr;
        });
        if (handed) return;
        MenuItem* now = itemAt(t.location);
        MenuItem* was = selected_;
        if (now == was) return;
        if (was) was->setSelected(false);
        selected_ = now;
        if (now) now->setSelected(true);
    };
    l.ended = [this](const Touch& t) {
        // Cleared before the early returns; left set, it would make the menu refuse all later
        // touches.
        tracking_ = false;
        if (scrolling_.ended(t)) return;
        MenuItem* item = selected_;
        selected_ = nullptr;
        if (!item) return;
        item->setSelected(false);
        // Activation comes last, once the menu's own state is reset, so the callback finds no
        // touch or selection pending. The item must still be under the finger.
        if (itemAt(t.location) == item) item->activate();
    };
    l.cancelled = [this](const Touch& t) {
        tracking_ = false;
        scrolling_.cancelled(t);
        if (MenuItem* item = selected_) item->setSelected(false);
        selected_ = nullptr;
    };
    // Keeps the registered listener, since the local one has been moved from; setSwallowTouches()
    // changes it later.
    listener_ = &addTouchListener(std::move(l));
}

void Menu::addItem(MenuItem* item, int z) {
    if (item) addChild(item, z);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> out;
    for (auto& c : children())
        if (auto* item = dynamic_cast<MenuItem*>(c.get())) out.push_back(item);
    return out;
}

void Menu::setSwallowTouches(bool swallow) {
    listener_->swallow = swallow;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Front to back: the last drawn first.
    std::vector<Node*> order = sortedChildren();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Items that cannot be tapped are passed over rather than ending the search, so they do
        // not block a usable item drawn behind them.
        if (!item || !item->isVisible() || !item->isEnabled() || !item->hasCallback()) continue;
        if (Widget::onBox(*item, world) && !Widget::clippedAway(*item, world)) return item;
    }
    return nullptr;
}

void Menu::alignItemsHorizontally(float padding) {
    std::vector<MenuItem*> all = items();
    // Starting at minus one padding cancels the extra one the loop adds. Widths 40 and 60 with
    // padding 5 total 105, so the row starts at -52.5 and the centres fall at -32.5 and 22.5.
    float width = -padding;
    for (MenuItem* item : all) width += item->boundingBox().size.width + padding;
    float x = -width / 2;
    for (MenuItem* item : all) {
        float w = item->boundingBox().size.width;
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVertically(float padding) {
    std::vector<MenuItem*> all = items();
    float height = -padding;
    for (MenuItem* item : all) height += item->boundingBox().size.height + padding;
    // Starts at the top edge and works down, so the first item is the highest. Heights 40 and 60
    // with padding 5 put the centres at 32.5 and -22.5.
    float y = height / 2;
    for (MenuItem* item : all) {
        float h = item->boundingBox().size.height;
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

}  // namespace eng
