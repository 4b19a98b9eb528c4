/*
 * Clears the shared anchor before deletion, so Handles already read null when the first destructor
 * body runs.
 */
#include "engine/base/Object.h"

namespace eng {

Object::~Object() {
    if (anchor_) *anchor_ = nullptr;
}

void Object::destroy() noexcept {
    if (anchor_) *anchor_ = nullptr;
    delete this;
}

const std::shared_ptr<Object*>& Object::anchor() {
    if (!anchor_) anchor_ = std::make_shared<Object*>(this);
    return anchor_;
}

}  // namespace eng
