/*
 * Keeps one sprite or nine-patch as a child of an owner node, rebuilding it when the file or mode
 * changes and sizing it through fit() or crop().
 */
#include "engine/ui/Picture.h"

namespace eng {

bool Picture::load(Node* owner, const std::string& file, int z) {
    owner_ = owner;
    z_ = z;
    file_ = file;
    rebuild();
    return loaded();
}

void Picture::setNinePatch(bool on, Insets capInsets) {
    if (nine_ == on && insets_ == capInsets) return;
    nine_ = on;
    insets_ = capInsets;
    // Before the first load() there is no owner; the mode is kept for then.
    if (owner_) rebuild();
}

void Picture::clear() {
    if (Node* n = node_) n->removeFromParent();
    node_ = nullptr;
    natural_ = {};
}

void Picture::rebuild() {
    // Comes first, so a failed load leaves no old picture behind.
    clear();
    if (file_.empty() || !owner_) return;
    Sprite* sprite = nine_ ? NineSlice::create(file_, insets_) : Sprite::create(file_);
    if (!sprite) return;
    natural_ = sprite->contentSize();
    owner_->addChild(sprite, z_);
    node_ = sprite;
}

void Picture::fit(Size s, Vec2 origin) {
    Node* n = node_;
    if (!n) return;
    n->setContentSize(s);
    n->setAnchor({0.5f, 0.5f});
    n->setPosition(origin + s.center());
}

// A plain sprite shows part of its texture: share 0.25 of an 80-wide one takes 0 to 20, or 60 to
// 80 from the right. A nine-patch is narrowed instead.
void Picture::crop(Size full, float share, bool fromRight) {
    Node* n = node_;
    if (!n) return;
    share = std::clamp(share, 0.0f, 1.0f);
    auto* sprite = dynamic_cast<Sprite*>(n);
    if (!nine_ && sprite && sprite->texture()) {
        Size tex = sprite->texture()->size();
        float w = tex.width * share;
        sprite->setTextureRect({{fromRight ? tex.width - w : 0, 0}, {w, tex.height}});
    }
    n->setContentSize({full.width * share, full.height});
    n->setAnchor({fromRight ? 1.0f : 0.0f, 0.5f});
    n->setPosition(fromRight ? full.width : 0, full.height / 2);
    n->setVisible(share > 0);
}

}  // namespace eng
