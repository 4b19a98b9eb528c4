// Reading the screen: finding a target and listing what is visible.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"
#include "tools/screen/ScreenReader.h"

namespace drive {

eng::Vec2 centreOf(const eng::Node& node) {
    return node.worldBox().center();
}

eng::Node* Driver::find(const Target& target) const {
    return screen::find(target.label, target.beside,
                        target.pictureOnly ? screen::Naming::Picture : screen::Naming::Any);
}

// True if the point lies in the box of a shown scroll view. The walk has no early exit, so later
// nodes cannot undo a hit.
bool Driver::listAt(eng::Vec2 point) const {
    bool found = false;
    forEachShown([&](eng::Node& node) {
        if (dynamic_cast<const eng::ScrollView*>(&node) && node.worldBox().contains(point)) found = true;
    });
    return found;
}

// Gives one JSON object per shown node, each a line of its own, in the order of the walk.
std::vector<std::string> Driver::tree() const {
    std::vector<std::string> lines;
    forEachShown([&](eng::Node& node) {
        auto said = node.describe();
        eng::Rect box = node.worldBox();
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> json(text);
        // Box values are floats widened to doubles; without the limit 0.1 would print with a long
        // tail of digits.
        json.SetMaxDecimalPlaces(1);
        json.StartObject();
        json.Key("kind");
        json.String(said.kind.c_str(), rapidjson::SizeType(said.kind.size()));
        json.Key("name");
        json.String(node.name().c_str(), rapidjson::SizeType(node.name().size()));
        json.Key("text");
        json.String(said.text.c_str(), rapidjson::SizeType(said.text.size()));
        json.Key("picture");
        json.String(said.picture.c_str(), rapidjson::SizeType(said.picture.size()));
        json.Key("box");
        json.StartArray();
        for (float value : {box.origin.x, box.origin.y, box.size.width, box.size.height}) json.Double(value);
        json.EndArray();
        json.EndObject();
        // Copies the text, since the buffer belongs to this one node's visit.
        lines.emplace_back(text.GetString(), text.GetSize());
    });
    return lines;
}

// Sums up the screen for runScript's error message.
std::string Driver::onScreen() const {
    constexpr std::size_t kMostTexts = 40;
    eng::Scene* scene = eng::Director::get().runningScene();
    // With no running scene the name is left empty instead of reading through a null pointer.
    std::string said = fmt::format("scene \"{}\"", scene ? scene->name() : "");
    // The set drops repeats and sorts, so the texts come out in byte order, not in their order on
    // screen.
    std::set<std::string> texts;
    forEachShown([&](eng::Node& node) {
        auto text = node.describe().text;
        // The limit counts distinct texts; once 40 are held, later ones are left out without a
        // mark.
        if (!text.empty() && texts.size() < kMostTexts) texts.insert(std::move(text));
    });
    for (const auto& text : texts) said += fmt::format(", \"{}\"", text);
    return said;
}

}  // namespace drive
