/*
 * Reads skeletons from JSON and works out where their bones are at a given time. load() and
 * parse() fill a fresh SkeletonData through read(), which takes the atlas, then the bones, then
 * the animations; the first failure stops the chain and its reason goes back to the caller. Bone
 * names in parents and tracks become indices while reading, so pose() needs no lookups by name.
 * pose() copies the set-up poses and lets each track of the animation overwrite one property of
 * one bone. The atlas picture is left alone until texture() is first called.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace eng {
namespace {

struct PropertyName {
    std::string_view name;
    SkeletonData::Property property;
};
constexpr std::array kProperties{
    PropertyName{"translate", SkeletonData::Property::Translate},
    PropertyName{"rotate", SkeletonData::Property::Rotate},
    PropertyName{"scale", SkeletonData::Property::Scale},
    PropertyName{"opacity", SkeletonData::Property::Opacity},
    PropertyName{"attachment", SkeletonData::Property::Attachment},
};

struct EaseName {
    std::string_view name;
    Ease ease;
};
constexpr std::array kEases{
    EaseName{"sineIn", Ease::SineIn},       EaseName{"sineOut", Ease::SineOut},
    EaseName{"sineInOut", Ease::SineInOut}, EaseName{"quadIn", Ease::QuadIn},
    EaseName{"quadOut", Ease::QuadOut},     EaseName{"quadInOut", Ease::QuadInOut},
    EaseName{"cubicOut", Ease::CubicOut},   EaseName{"expoOut", Ease::ExpoOut},
    EaseName{"backIn", Ease::BackIn},       EaseName{"backOut", Ease::BackOut},
    EaseName{"backInOut", Ease::BackInOut}, EaseName{"elasticOut", Ease::ElasticOut},
    EaseName{"bounceOut", Ease::BounceOut},
};

// Keeps the slash, so a file name can be appended directly: "anim/card.json" gives "anim/", and a
// bare "card.json" gives an empty string.
std::string folderOf(const std::string& file) {
    auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

float number(const Json& j, float fallback) {
    return float(j.number(fallback));
}

std::optional<Json> readJsonFile(const std::string& file, std::string& error) {
    auto text = Files::get().readText(file);
    if (!text) {
        error = "no file \"" + file + "\"";
        return std::nullopt;
    }
    auto json = Json::parse(*text);
    if (!json || !json->isObject()) {
        error = "\"" + file + "\" is no JSON object";
        return std::nullopt;
    }
    return json;
}

bool readCurve(const Json& name, SkeletonData::Key& key, std::string& error) {
    // A missing or null curve leaves the key's default, Linear.
    if (!name.exists() || name.isNull()) return true;
    std::string curve = name.text();
    if (curve == "linear") return true;
    if (curve == "step") {
        key.curve = SkeletonData::Curve::Step;
        return true;
    }
    for (const auto& e : kEases)
        if (e.name == curve) {
            key.curve = SkeletonData::Curve::Eased;
            // Kept as an int because Skeleton.h does not include the header that declares Ease;
            // applyTrack() casts it back.
            key.ease = int(e.ease);
            return true;
        }
    error = "unknown curve \"" + curve + "\"";
    return false;
}

bool readValue(const Json& value, SkeletonData::Property property, SkeletonData::Key& key, std::string& error) {
    using P = SkeletonData::Property;
    // A value of the wrong shape breaks out of the switch to the shared error below; the good
    // cases return from inside it.
    switch (property) {
        case P::Attachment:
            if (!value.isNull() && !value.isString()) break;
            // Null becomes an empty name, which draw() takes as nothing to show.
            key.name = value.isNull() ? std::string() : value.text();
            return true;
        case P::Translate:
            if (!value.isArray() || value.size() != 2) break;
            key.a = number(value.at(0), 0);
            key.b = number(value.at(1), 0);
            return true;
        case P::Scale:
            if (value.isNumber()) {
                key.a = key.b = number(value, 1);
                return true;
            }
            if (!value.isArray() || value.size() != 2) break;
            key.a = number(value.at(0), 1);
            key.b = number(value.at(1), 1);
            return true;
        case P::Rotate:
        case P::Opacity:
            if (!value.isNumber()) break;
            key.a = number(value, 0);
            return true;
    }
    error = "a key's value does not suit its property";
    return false;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// The track's value at time, written into the pose.
void applyTrack(const SkeletonData::Track& track, float time, BonePose& pose) {
    const auto& keys = track.keys;
    // Finds the first key strictly later than time, so a key takes effect exactly at its own time.
    // With keys at 0, 0.5 and 1, time 0.5 gives from = 0.5 and to = 1. The track must have at
    // least one key.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SkeletonData::Key& k) { return t < k.time; });
    const SkeletonData::Key& from = next == keys.begin() ? keys.front() : *(next - 1);
    // Before the first key and after the last one both ends are the same key, so t stays 0 and
    // that key's value holds.
    const SkeletonData::Key& to = next == keys.end() || next == keys.begin() ? from : *next;
    float t = 0;
    if (&from != &to && to.time > from.time) {
        // The share of the way between the two keys: from 0.5 to 1, time 0.75 gives 0.5. The curve
        // of the earlier key then bends it; Step pins it to 0 until the next key is reached.
        t = (time - from.time) / (to.time - from.time);
        if (from.curve == SkeletonData::Curve::Step) t = 0;
        if (from.curve == SkeletonData::Curve::Eased) t = applyEase(Ease(from.ease), t);
    }
    using P = SkeletonData::Property;
    switch (track.property) {
        case P::Translate:
            pose.x = lerp(from.a, to.a, t);
            pose.y = lerp(from.b, to.b, t);
            break;
        case P::Rotate:
            pose.rotation = lerp(from.a, to.a, t);
            break;
        case P::Scale:
            pose.scaleX = lerp(from.a, to.a, t);
            pose.scaleY = lerp(from.b, to.b, t);
            break;
        case P::Opacity:
            // Back and elastic eases run past their end values, so the blend can leave 0..1 even
            // when both keys are inside it.
            pose.opacity = std::clamp(lerp(from.a, to.a, t), 0.0f, 1.0f);
            break;
        case P::Attachment:
            pose.attachment = from.name;
            break;  // switches exactly at its key
    }
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& dataFile, const std::string& atlasFile,
                                                 std::string* error) {
    std::string reason;
    auto data = std::make_shared<SkeletonData>();
    // A half-read skeleton is dropped, so callers get a complete one or null. error is written
    // only on failure.
    if (!data->readFiles(dataFile, atlasFile, reason)) data = nullptr;
    if (!data && error) *error = reason;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::parse(std::string_view json, std::string* error,
                                                  const std::string& atlasDir) {
    std::string reason;
    auto root = Json::parse(json);
    auto data = std::make_shared<SkeletonData>();
    data->atlasDir_ = atlasDir;
    if (!root || !root->isObject()) {
        reason = "no JSON object";
        data = nullptr;
    } else if (!data->read(*root, (*root)["atlas"], reason)) {
        data = nullptr;
    }
    if (!data && error) *error = reason;
    return data;
}

bool SkeletonData::readFiles(const std::string& dataFile, const std::string& atlasFile, std::string& error) {
    auto root = readJsonFile(dataFile, error);
    if (!root) return false;
    Json atlas = (*root)["atlas"];
    atlasDir_ = folderOf(dataFile);
    // The caller's atlasFile is used as given. Otherwise a string in "atlas" is tried beside the
    // data file first and then as written: "anim/card.json" naming "a.json" tries "anim/a.json",
    // then "a.json". An atlas object inside the data file leaves atlasName empty and is used
    // directly.
    std::string atlasName = atlasFile;
    if (atlasName.empty() && atlas.isString()) {
        atlasName = folderOf(dataFile) + atlas.text();
        if (!Files::get().exists(atlasName)) atlasName = atlas.text();
    }
    if (!atlasName.empty()) {
        auto doc = readJsonFile(atlasName, error);
        if (!doc) return false;
        atlas = *doc;
        // The picture is looked for beside the atlas file, which may lie in another folder than
        // the data file.
        atlasDir_ = folderOf(atlasName);
    }
    return read(*root, atlas, error);
}

bool SkeletonData::read(const Json& root, const Json& atlas, std::string& error) {
    const Json size = root["size"];
    // A size that is missing or not a pair is no error; size_ stays 0 by 0.
    if (size.isArray() && size.size() == 2) size_ = {number(size.at(0), 0), number(size.at(1), 0)};
    // Bones must be read before animations, because readTrack() looks up bone names in bones_.
    return readAtlas(atlas, error) && readBones(root["bones"], error) && readAnimations(root["animations"], error);
}

bool SkeletonData::readAtlas(const Json& atlas, std::string& error) {
    if (!atlas.exists()) return true;  // a skeleton of bones only draws nothing
    atlasImage_ = atlas["image"].text();
    for (const auto& [name, rect] : atlas["regions"].members()) {
        if (!rect.isArray() || rect.size() != 4) {
            error = "region \"" + std::string(name) + "\" is not [x, y, w, h]";
            return false;
        }
        // [120, 0, 120, 170] becomes origin (120, 0) and size 120 by 170, in pixels.
        regions_[std::string(name)] = {
            {{number(rect.at(0), 0), number(rect.at(1), 0)}, {number(rect.at(2), 0), number(rect.at(3), 0)}}};
    }
    return true;
}

bool SkeletonData::readBones(const Json& bones, std::string& error) {
    for (const Json& b : bones.elements()) {
        Bone bone;
        bone.name = b["name"].text();
        if (b.has("parent")) {
            // The bone itself is not in bones_ yet, so only earlier bones can be found and a bone
            // cannot be its own parent. This keeps each parent's index below its child's, which
            // lets SkeletonNode::draw() work in a single pass.
            bone.parent = boneIndex(b["parent"].text());
            if (bone.parent < 0) {
                error = "bone \"" + bone.name + "\" names a parent that does not come before it";
                return false;
            }
        }
        BonePose& p = bone.setup;
        p.x = number(b["x"], 0);
        p.y = number(b["y"], 0);
        p.rotation = number(b["rotation"], 0);
        p.scaleX = number(b["scaleX"], 1);
        p.scaleY = number(b["scaleY"], 1);
        p.opacity = number(b["opacity"], 1);
        p.attachment = b["attachment"].text();
        bones_.push_back(std::move(bone));
    }
    return true;
}

bool SkeletonData::readTrack(const Json& track, Track& out, std::string& error) const {
    // An unknown bone fails the load here, so pose() can index its poses with track.bone
    // unchecked.
    out.bone = boneIndex(track["bone"].text());
    if (out.bone < 0) {
        error = "a track names no bone of this skeleton: \"" + track["bone"].text() + "\"";
        return false;
    }
    std::string property = track["property"].text();
    auto known = std::find_if(kProperties.begin(), kProperties.end(), [&](auto& p) { return p.name == property; });
    if (known == kProperties.end()) {
        error = "unknown property \"" + property + "\"";
        return false;
    }
    out.property = known->property;
    for (const Json& k : track["keys"].elements()) {
        Key key;
        key.time = number(k.at(0), 0);
        if (!readValue(k.at(1), out.property, key, error) || !readCurve(k.at(2), key, error)) return false;
        out.keys.push_back(std::move(key));
    }
    // readAnimations() takes keys.back() and applyTrack() takes keys.front(), so an empty track
    // must not get through.
    if (out.keys.empty()) {
        error = "a track has no keys";
        return false;
    }
    // applyTrack() searches by time and needs sorted keys. The stable sort keeps file order among
    // equal times, where the later key wins: "back" and "front" both at 1 show "front" from 1 on.
    std::stable_sort(out.keys.begin(), out.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return true;
}

bool SkeletonData::readAnimations(const Json& animations, std::string& error) {
    for (const auto& [name, a] : animations.members()) {
        Animation animation;
        for (const Json& t : a["tracks"].elements()) {
            Track track;
            if (!readTrack(t, track, error)) return false;
            // Relies on the sorted keys: the last one is the latest. The longest track sets the
            // duration.
            animation.duration = std::max(animation.duration, track.keys.back().time);
            animation.tracks.push_back(std::move(track));
        }
        // A stated duration replaces the one from the keys, even a shorter one: keys up to 1 with
        // a duration of 0.5 end at 0.5. A negative one becomes 0.
        if (a.has("duration")) animation.duration = std::max(0.0f, number(a["duration"], 0));
        animations_[std::string(name)] = std::move(animation);
    }
    return true;
}

// With duplicate names the first bone wins. Returns -1 when there is none.
int SkeletonData::boneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return int(i);
    return -1;
}

bool SkeletonData::hasAnimation(std::string_view name) const {
    return animations_.find(name) != animations_.end();
}

// The pointer leads into the map and is good as long as this SkeletonData lives, so whoever keeps
// it must keep the data too.
const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// Names come in the map's sorted order, not in file order.
std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, a] : animations_) names.push_back(name);
    return names;
}

// The result runs parallel to bones(), one pose per bone. Properties without a track keep their
// set-up value, and if two tracks drive the same property of a bone, the later track wins. time is
// neither wrapped nor limited to the duration here; SkeletonNode sees to that.
std::vector<BonePose> SkeletonData::pose(const Animation* animation, float time) const {
    std::vector<BonePose> poses;
    poses.reserve(bones_.size());
    for (const auto& bone : bones_) poses.push_back(bone.setup);
    if (animation)
        for (const auto& track : animation->tracks) applyTrack(track, time, poses[std::size_t(track.bone)]);
    return poses;
}

const SkeletonData::Region* SkeletonData::region(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

Texture* SkeletonData::texture() const {
    if (!textureTried_ && !atlasImage_.empty()) {
        // Set before loading, so a picture that fails to load is not tried again on each draw.
        textureTried_ = true;
        std::string beside = atlasDir_ + atlasImage_;
        texture_ = TextureCache::get().load(!atlasDir_.empty() && Files::get().exists(beside) ? beside : atlasImage_);
    }
    return texture_.get();
}

}  // namespace eng
