#pragma once
// Skeletons: bones in a tree, each showing at most one region of a picture atlas, moved by named
// animations of keyframed tracks. The file format is JSON of our own:
//
//   {
//     "size": [120, 170],                      optional: the node's content size, in points
//     "atlas": {"image": "card.png",           or a file name of a JSON atlas of the same shape
//               "regions": {"back": [0, 0, 120, 170], "front": [120, 0, 120, 170]}},   x, y, w, h in
//                                              pixels from the picture's top left
//     "bones": [                               parents before children; drawn in this order
//       {"name": "root"},
//       {"name": "card", "parent": "root", "x": 0, "y": 85, "rotation": 0, "scaleX": 1, "scaleY": 1,
//        "opacity": 1, "attachment": "back"}   the set-up pose; every field optional
//     ],
//     "animations": {
//       "animation": {
//         "duration": 1.0,                     optional: the last key's time
//         "tracks": [
//           {"bone": "card", "property": "scale", "keys": [[0, [1, 1]], [0.5, [0, 1], "sineIn"], [1, [1, 1]]]},
//           {"bone": "card", "property": "attachment", "keys": [[0, "back"], [0.5, "front"]]}
//         ]
//       }
//     }
//   }
//
// Properties: "translate" [x, y] points; "rotate" degrees clockwise; "scale" [sx, sy] or one number;
// "opacity" 0..1; "attachment" a region name or null for none. A key is [seconds, value] or
// [seconds, value, curve]; the curve shapes the way to the next key: "linear" (the default), "step"
// (hold), or an ease: "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "cubicOut",
// "expoOut", "backIn", "backOut", "backInOut", "elasticOut", "bounceOut". Keyed values replace the
// set-up pose's. Before its first key a track holds the first value, after its last key the last.
// A bone's region is drawn centred on the bone; bones inherit their parent's transform and opacity.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace eng {

class Json;

/// Where a bone is at one moment, relative to its parent.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
    std::string attachment;  // a region name; empty for none
};

class SkeletonData {
public:
    enum class Property { Translate, Rotate, Scale, Opacity, Attachment };
    /// How a key moves to the next one.
    enum class Curve { Linear, Step, Eased };

    struct Key {
        float time = 0;
        float a = 0, b = 0;  // the value: x and y, sx and sy, or the number in a
        std::string name;    // for attachments
        Curve curve = Curve::Linear;
        int ease = 0;  // an eng::Ease, for Curve::Eased
    };
    struct Track {
        int bone = 0;
        Property property = Property::Translate;
        std::vector<Key> keys;  // by time
    };
    struct Animation {
        float duration = 0;
        std::vector<Track> tracks;
    };
    struct Bone {
        std::string name;
        int parent = -1;  // index of an earlier bone
        BonePose setup;
    };
    struct Region {
        Rect pixels;  // in the atlas picture, from its top left
    };

    /// Reads a skeleton file and its atlas. atlasFile, when given, overrides the file's own "atlas";
    /// its picture is looked for beside it first. Null (with a reason in error) when either is missing
    /// or broken.
    static std::shared_ptr<SkeletonData> load(const std::string& dataFile, const std::string& atlasFile = {},
                                              std::string* error = nullptr);
    /// From JSON text with the atlas inside; its picture is looked for in atlasDir first.
    static std::shared_ptr<SkeletonData> parse(std::string_view json, std::string* error = nullptr,
                                               const std::string& atlasDir = {});

    [[nodiscard]] const std::vector<Bone>& bones() const { return bones_; }
    [[nodiscard]] int boneIndex(std::string_view name) const;
    [[nodiscard]] bool hasAnimation(std::string_view name) const;
    [[nodiscard]] const Animation* animation(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> animationNames() const;
    /// The poses of all bones at time seconds into an animation (the set-up pose for null).
    [[nodiscard]] std::vector<BonePose> pose(const Animation* animation, float time) const;

    [[nodiscard]] const std::string& atlasImage() const { return atlasImage_; }
    [[nodiscard]] const Region* region(std::string_view name) const;
    [[nodiscard]] Size size() const { return size_; }
    /// The atlas picture, loaded on first use; null when it does not exist (reported once).
    [[nodiscard]] Texture* texture() const;

private:
    bool readFiles(const std::string& dataFile, const std::string& atlasFile, std::string& error);
    bool read(const Json& root, const Json& atlas, std::string& error);
    bool readAtlas(const Json& atlas, std::string& error);
    bool readBones(const Json& bones, std::string& error);
    bool readAnimations(const Json& animations, std::string& error);
    bool readTrack(const Json& track, Track& out, std::string& error) const;

    std::vector<Bone> bones_;
    std::map<std::string, Animation, std::less<>> animations_;
    std::map<std::string, Region, std::less<>> regions_;
    std::string atlasImage_, atlasDir_;
    Size size_;
    mutable Ref<Texture> texture_;
    mutable bool textureTried_ = false;
};

}  // namespace eng
