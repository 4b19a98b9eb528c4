#pragma once
// A scene: the root of one screen, the size of the design.

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
    [[nodiscard]] Description describe() const override { return {"scene", {}, {}}; }
};

}  // namespace eng
