/*
 * Draws a two-state box from up to five stacked pictures and turns taps into state changes, for a
 * box alone or for radio buttons in a group. A release inside the box reaches toggleByTap: a plain
 * box flips and calls its change handler, while a grouped radio button passes the tap to its
 * group, which updates the members and calls its own handler. Changes made through setSelected or
 * the group's setters redraw without calling a handler. Button and group refer to each other, so
 * both links have to change together.
 */
#include "engine/ui/CheckBox.h"

namespace eng {

CheckBox* CheckBox::create(const std::string& background, const std::string& cross,
                           const std::string& backgroundSelected, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
    auto* c = make<CheckBox>();
    c->loadPictures(background, cross, backgroundSelected, backgroundDisabled, crossDisabled);
    return c;
}

CheckBox::CheckBox() = default;

void CheckBox::loadPictures(const std::string& background, const std::string& cross,
                            const std::string& backgroundSelected, const std::string& backgroundDisabled,
                            const std::string& crossDisabled) {
    // The rising z values stack the pictures: the box at -5, the mark at -2 and the disabled mark
    // at -1, so a mark covers whichever box is showing.
    background_.load(this, background, -5);
    backgroundSelected_.load(this, backgroundSelected, -4);
    backgroundDisabled_.load(this, backgroundDisabled, -3);
    cross_.load(this, cross, -2);
    crossDisabled_.load(this, crossDisabled, -1);
    layoutPictures();
}

void CheckBox::setContentSize(Size s) {
    forcedSize_ = true;
    Widget::setContentSize(s);
    layoutPictures();
}

void CheckBox::layoutPictures() {
    if (!forcedSize_) {
        // The base setter is called because the override would mark the size as forced, and
        // pictures loaded later could then no longer change it.
        if (background_.loaded())
            Widget::setContentSize(background_.naturalSize());
        else if (cross_.loaded())
            Widget::setContentSize(cross_.naturalSize());
    }
    Size s = contentSize();
    for (Picture* p : {&background_, &backgroundSelected_, &backgroundDisabled_}) p->fit(s);
    // The mark keeps its own size, centred on the box.
    for (Picture* p : {&cross_, &crossDisabled_}) {
        if (Node* n = p->node()) {
            n->setAnchor({0.5f, 0.5f});
            n->setPosition(s.center());
        }
    }
    showState();
}

void CheckBox::showState() {
    bool off = !isEnabled();
    bool pressed = isHighlighted() && backgroundSelected_.loaded();
    // The normal box gives way only to a picture that is loaded, so a highlighted box without a
    // pressed picture keeps showing it.
    background_.setVisible(!(off && backgroundDisabled_.loaded()) && !pressed);
    backgroundSelected_.setVisible(pressed && !off);
    backgroundDisabled_.setVisible(off);
    bool disabledCross = off && crossDisabled_.loaded();
    cross_.setVisible(selected_ && !disabledCross);
    crossDisabled_.setVisible(selected_ && disabledCross);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void CheckBox::touchEnded(const Touch& touch) {
    // Decided before the base handler runs, so that nothing it changes can alter the verdict on
    // this release.
    bool tapped = !touchHandedOver() && isEnabled() && hitTest(touch.location);
    Widget::touchEnded(touch);
    if (tapped) toggleByTap();
}

void CheckBox::toggleByTap() {
    setSelected(!selected_);
    raiseChange();
}

void CheckBox::raiseChange() {
    if (change_) {
        // Runs a copy, so that a handler which calls onChange does not replace the function being
        // executed.
        auto fn = change_;
        fn(this, selected_);
    }
}

Node::Description CheckBox::describe() const {
    return {"checkbox", {}, background_.file()};
}

RadioButton* RadioButton::create(const std::string& background, const std::string& cross,
                                 const std::string& backgroundSelected, const std::string& backgroundDisabled,
                                 const std::string& crossDisabled) {
    auto* r = make<RadioButton>();
    r->loadPictures(background, cross, backgroundSelected, backgroundDisabled, crossDisabled);
    return r;
}

void RadioButton::toggleByTap() {
    if (isSelected()) return;
    // A grouped button leaves the change to its group and returns: its own onChange handler stays
    // silent and the group's onSelect handler is called instead.
    if (RadioGroup* g = group_) {
        g->tapped(this);
        return;
    }
    setSelected(true);
    raiseChange();
}

Node::Description RadioButton::describe() const {
    Description d = CheckBox::describe();
    d.kind = "radio";
    return d;
}

RadioGroup::RadioGroup() {
    setTouchEnabled(false);
}

void RadioGroup::addRadioButton(RadioButton* button) {
    if (!button || button->group_.get() == this) return;
    // Leaves the old group first, so that a button is listed in one group at a time.
    if (RadioGroup* old = button->group_) old->removeRadioButton(button);
    button->group_ = this;
    buttons_.emplace_back(button);
    // The newcomer is already in the list here. If button 0 is selected and a selected third
    // button is added, selectedIndex() gives 0 against the newcomer's index 2, so the newcomer is
    // cleared and the earlier choice stays.
    if (!allowNone_ && selectedIndex() < 0)
        setSelectedButton(button);
    else if (button->isSelected() && selectedIndex() != int(buttons_.size()) - 1)
        button->setSelected(false);  // one selection at most
}

void RadioGroup::removeRadioButton(RadioButton* button) {
    // Handles whose button is gone are dropped too, so later indexes can shift by more than one.
    std::erase_if(buttons_, [&](const Handle<RadioButton>& h) { return !h || h.get() == button; });
    if (button && button->group_.get() == this) button->group_ = nullptr;
}

void RadioGroup::removeAllRadioButtons() {
    for (auto& h : buttons_)
        if (RadioButton* b = h) b->group_ = nullptr;
    buttons_.clear();
}

RadioButton* RadioGroup::button(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

int RadioGroup::selectedIndex() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (RadioButton* b = buttons_[i]; b && b->isSelected()) return int(i);
    return -1;
}

void RadioGroup::setSelectedIndex(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (RadioButton* b = buttons_[i]) b->setSelected(int(i) == index);
}

void RadioGroup::setSelectedButton(RadioButton* button) {
    for (auto& h : buttons_)
        if (RadioButton* b = h) b->setSelected(b == button);
}

void RadioGroup::tapped(RadioButton* button) {
    // The members are updated before the handler runs, so it already sees the new selection.
    setSelectedButton(button);
    int index = selectedIndex();
    if (select_) {
        auto fn = select_;
        fn(button, index);
    }
}

}  // namespace eng
