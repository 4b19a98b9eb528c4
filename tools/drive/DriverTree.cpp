// Reading the screen: finding a target and listing what is visible.
#include <functional>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

// Calls visit for every node that is shown, in drawing order, so that later nodes lie in front.
void forEachShown(eng::Node& node, const std::function<void(eng::Node&)>& visit) {
    if (!node.isVisible()) return;
    auto children = node.sortedChildren();
    auto front = children.begin();
    for (; front != children.end() && (*front)->localZ() < 0; ++front) forEachShown(**front, visit);
    visit(node);
    for (; front != children.end(); ++front) forEachShown(**front, visit);
}

void forEachShown(const std::function<void(eng::Node&)>& visit) {
    if (eng::Scene* scene = eng::Director::get().runningScene()) forEachShown(*scene, visit);
}

std::string_view baseName(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool names(const eng::Node& node, const std::string& label) {
    if (node.name() == label) return true;
    auto said = node.describe();
    if (!said.text.empty() && said.text == label) return true;
    return !said.picture.empty() && (said.picture == label || baseName(said.picture) == label);
}

eng::Rect visibleRect() {
    auto& director = eng::Director::get();
    return {director.visibleOrigin(), director.visibleSize()};
}

}  // namespace

eng::Vec2 centreOf(const eng::Node& node) {
    return node.worldBox().center();
}

eng::Node* Driver::find(const Target& target) const {
    eng::Node* found = nullptr;
    eng::Rect view = visibleRect();
    forEachShown([&](eng::Node& node) {
        if (names(node, target.label) && node.worldBox().intersects(view)) found = &node;
    });
    return found;
}

std::vector<std::string> Driver::tree() const {
    std::vector<std::string> lines;
    forEachShown([&](eng::Node& node) {
        auto said = node.describe();
        eng::Rect box = node.worldBox();
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> json(text);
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
        lines.emplace_back(text.GetString(), text.GetSize());
    });
    return lines;
}

}  // namespace drive
