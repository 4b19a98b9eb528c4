/*
 * Checks who hears keys, typed text and the wheel, and in what order. Key and wheel events pass
 * from the front node to the back until a listener consumes them, and each listener writes to a
 * log so that the tests can compare the exact order. A node with the text focus comes before the
 * listeners for typing and editing keys, but Back still reaches them. The Director holds the focus
 * and tells the platform when text input is on.
 */
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

class Keys : public stage::Stage {
protected:
    std::vector<std::string> log;

    void backCloses(Node* node, const std::string& name, bool consume = true) {
        // The name is captured by value, because the listener lives on after this call returns.
        node->addKeyListener({.pressed =
                                  [this, name](KeyEvent& e) {
                                      // Presses are only noted and not consumed, so each listener
                                      // in turn sees them.
                                      if (e.key == Key::Back) log.push_back(name + " saw press");
                                  },
                              .released =
                                  [this, name, consume](KeyEvent& e) {
                                      if (e.key != Key::Back) return;
                                      log.push_back(name + " closes");
                                      if (consume) e.consume();
                                  }});
    }
};

TEST_F(Keys, BackGoesFrontToBackOnReleaseUntilConsumed) {
    Node* screen = box(scene, {{0, 0}, {1, 1}});
    // The order 10 puts the popup in front of the screen, and its child, the hint, is in front of
    // the popup.
    Node* popup = box(scene, {{0, 0}, {1, 1}}, 10);
    Node* hint = box(popup, {{0, 0}, {1, 1}});
    backCloses(screen, "screen");
    backCloses(popup, "popup");
    // Leaves the release unconsumed, so it goes on to the popup; the popup consumes it and the
    // screen doesn't close.
    backCloses(hint, "hint", false);
    key(Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"hint saw press", "popup saw press", "screen saw press", "hint closes",
                                             "popup closes"}));
    log.clear();
    // The argument extends the pause to the children, which silences the hint as well.
    popup->pauseListeners(true);
    key(Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"screen saw press", "screen closes"}));
}

/// A minimal edit field.
class Field final : public Node, public TextInputTarget {
public:
    std::string text, composing, events;
    void insertText(const std::string& utf8) override { text += utf8; }
    void setComposition(const std::string& utf8) override { composing = utf8; }
    void editKey(Key key) override {
        // Drops one byte, which is a whole letter only while the text ends in ASCII, as it does
        // here.
        if (key == Key::Backspace && !text.empty()) text.pop_back();
    }
    void enter() override { events += "enter;"; }
    void focusChanged(bool focused) override { events += focused ? "focus;" : "blur;"; }
};

// Stands in for the real platform: it remembers whether text input is on and offers a fixed
// clipboard text.
class Host final : public Platform {
public:
    bool textInput = false;
    void openUrl(const std::string&) override {}
    void vibrate(float) override {}
    std::string clipboardText() override { return "pasted"; }
    void setClipboardText(const std::string&) override {}
    void setTextInputActive(bool active) override { textInput = active; }
    void quit() override {}
};

TEST_F(Keys, TheTextFocusTakesTypingAndEditingKeysButNotBack) {
    Host host;
    director.setPlatform(&host);
    auto* field = Node::make<Field>();
    scene->addChild(field);
    backCloses(scene, "scene");
    std::vector<Key> heard;
    // A second listener on the same node; it shows which keys get past the focused field.
    scene->addKeyListener({.pressed = [&](KeyEvent& e) { heard.push_back(e.key); }});

    director.setTextFocus(field);
    EXPECT_TRUE(host.textInput);
    EXPECT_EQ(director.textFocus(), field);
    director.textInput("héllo");
    director.textEditing("wor");
    // Backspace turns "héllo" into "héll", and Paste then inserts the platform's clipboard text,
    // giving "héllpasted".
    key(Key::Backspace);
    key(Key::Paste);
    key(Key::Enter);
    key(Key::Back);
    EXPECT_EQ(field->text, "héllpasted");
    EXPECT_EQ(field->composing, "wor");
    EXPECT_EQ(field->events, "focus;enter;");
    EXPECT_EQ(heard, std::vector<Key>{Key::Back});
    EXPECT_EQ(log, (std::vector<std::string>{"scene saw press", "scene closes"}));

    // The pointer must not be used after this, which is why the later checks ask the director and
    // the host.
    field->removeFromParent();  // leaving the stage ends the focus
    frames(1);
    EXPECT_EQ(director.textFocus(), nullptr);
    EXPECT_FALSE(host.textInput);
    key(Key::Enter);
    EXPECT_EQ(heard, (std::vector<Key>{Key::Back, Key::Enter}));
    // The host is a local variable, so the director has to let go of it before the test returns.
    director.setPlatform(nullptr);
}

TEST_F(Keys, MovingTheFocusTellsBothTargets) {
    auto* a = Node::make<Field>();
    auto* b = Node::make<Field>();
    scene->addChild(a);
    scene->addChild(b);
    director.setTextFocus(a);
    director.setTextFocus(b);
    // b still gets its blur, although no other field takes over.
    director.setTextFocus(scene);  // not a text target: nobody has the focus
    EXPECT_EQ(a->events, "focus;blur;");
    EXPECT_EQ(b->events, "focus;blur;");
    EXPECT_EQ(director.textFocus(), nullptr);
}

TEST_F(Keys, TheWheelGoesFrontToBackUntilAListenerTakesIt) {
    Node* list = box(scene, {{0, 0}, {500, 500}});
    Node* over = box(scene, {{600, 0}, {500, 500}});
    float scrolled = 0;
    std::vector<std::string> asked;
    for (const auto& each : std::vector<std::pair<Node*, std::string>>{{list, "list"}, {over, "over"}}) {
        Node* node = each.first;
        const std::string& name = each.second;
        // The name is copied into the listener, because the vector it comes from is gone after the
        // loop.
        node->addWheelListener({.scrolled = [&, node, name](Vec2 at, float dy) {
            asked.push_back(name);
            // A listener is asked wherever the pointer is and must do its own hit test; returning
            // false passes the event on.
            if (!Rect{{}, node->contentSize()}.contains(node->toLocal(at))) return false;
            scrolled += dy;
            return true;
        }});
    }
    // The wheel takes window coordinates, so the design point is converted first. (100, 100) lies
    // outside the node in front, which is asked first and declines.
    director.wheel(director.designToWindow({100, 100}), 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"over", "list"}));
    EXPECT_EQ(scrolled, 3);
    asked.clear();
    director.wheel(director.designToWindow({700, 100}), -1);
    EXPECT_EQ(asked, std::vector<std::string>{"over"});
    // The second turn adds -1 to the earlier 3, and the list behind is not asked.
    EXPECT_EQ(scrolled, 2);
}

}  // namespace
