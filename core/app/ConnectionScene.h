#pragma once
// The connecting scene: brings the app up, signs the user in and downloads what the tables need.

namespace eng {
class Scene;
}

class ConnectionScene {
public:
    /// A new connecting scene that runs its whole start-up sequence; null until it is built.
    static eng::Scene* createScene();
};
