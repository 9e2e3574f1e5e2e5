#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/curve.h"

namespace rm {

class Sprite;

/// What a track of a clip changes on the object at its path.
enum class ClipProperty {
    Position,  ///< Local; two keyed components leave z as it was.
    Rotation,  ///< The local turn in the screen's plane, in degrees.
    Scale,     ///< Local; two keyed components leave z as it was.
    Tint,      ///< Of the object's `Tintable`.
    Sprite,    ///< Of the object's `SpriteHolder`.
    Active,
};

/// The keys of one property of one object below the animator, named by a slash-separated path ("" for the
/// animator's own object). A number, vector or colour keeps one curve per component; a sprite or flag holds each
/// key's value until the next.
struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    std::vector<Curve> components;
    std::vector<std::pair<float, const Sprite*>> sprites;
    std::vector<std::pair<float, bool>> flags;
};

/// A name that the clip announces as it passes a time; the animator raises its event of that name.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// An animation: keyed tracks and named events over a length in seconds. Clips are data, read from
/// `assets/animations/<name>.json` once per process:
///
///     {"length": 0.8, "loop": true,
///      "tracks": [{"path": "body/head", "rotation": [[0, -4], [0.4, 4], [0.8, -4]], "interpolation": "smooth"},
///                 {"path": "gun/muzzle", "active": [[0, false], [0.1, true]]},
///                 {"path": "", "tint": [[0, "#ffffff"], [0.1, "#ff4040"]]}],
///      "events": [{"time": 0.4, "name": "Step"}]}
///
/// A track has one property: "position", "rotation", "scale" (a number is both axes), "tint" (a "#rrggbb" or
/// "#rrggbbaa" text, or four numbers), "sprite" (a sprite name) or "active". Keys are [time, value], or
/// {"time", "value", "in", "out"} to give tangents. "interpolation" is "linear" (the default), "step" or "smooth".
class AnimationClip {
public:
    using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< By time.

    /// How sprite keys find their sprites. The sprite library sets it; a clip with sprite keys needs it.
    static inline SpriteLookup findSprite;

    /// The clip `assets/animations/<name>.json`, read on first use and kept. Throws, naming the file and the field,
    /// when it is missing or wrong.
    static const AnimationClip& Load(std::string_view name);
    /// Reads a clip from text that stands for the file `file`.
    static AnimationClip Parse(std::string_view text, std::string_view file, std::string name);
};

}  // namespace rm
