#pragma once
// A node's actions and schedules. Entries are only marked stopped while the node's clock is stepping,
// and erased once it is not, so that a callback may stop anything, itself included.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace eng {

struct Node::Timers {
    struct RunningAction {
        Action action;
        std::unique_ptr<ActionState> state;  // made when it first steps
        std::uint64_t born = 0;              // the clock pass during which it was run
        bool stopped = false;
    };
    struct Schedule {
        ScheduleKey key;
        std::function<void(float)> fn;
        float interval = 0, delay = 0;
        int remaining = kRepeatForever;
        float sinceDue = 0, sinceCall = 0;
        bool called = false;
        std::uint64_t born = 0;
        bool stopped = false;
        bool becomesDue(float dt);
    };

    std::vector<std::unique_ptr<RunningAction>> actions;
    std::vector<std::unique_ptr<Schedule>> schedules;
    bool updating = false;
    std::uint64_t updateBorn = 0;
    bool actionsPaused = false;
    int stepping = 0;
    bool onClock = false;
};

}  // namespace eng
