#pragma once
// Hands a completion from a worker thread to the frame thread, where it runs only while its owner lives.

#include <functional>

#include "engine/base/Object.h"

namespace eng {

class Node;

/// The node that a completion belongs to. Without one the completion always runs; with one, only while
/// that node lives. Read it on the frame thread only.
class CompletionOwner {
public:
    explicit CompletionOwner(Node* node);
    [[nodiscard]] bool alive() const { return !owned_ || node_; }

private:
    Handle<Object> node_;
    bool owned_ = false;
};

/// Runs fn at the start of the next frame, on the frame thread, if owner is still alive then.
/// Safe to call from any thread.
void deliverOnFrame(CompletionOwner owner, std::function<void()> fn);

}  // namespace eng
