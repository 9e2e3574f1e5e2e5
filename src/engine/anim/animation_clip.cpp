/*
 * Turns the JSON text of an animation into an `AnimationClip` and keeps the clips loaded from the
 * assets by name. `Parse` wraps the document in a `Field` and walks down from it, each step
 * carrying the file and path along, so that the first mistake throws with its place. The length is
 * read before tracks and events, since their times are checked against it. Numeric tracks end as
 * one curve per component, while sprites, flags and events stay lists in order of time.
 */
#include "engine/anim/animation_clip.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/color.h"
#include "engine/core/immortal.h"
#include "platform/asset_files.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

/// A value of the file with the way to it, so that every complaint says where it is.
struct Field {
    // Points into the document that `Parse` holds, so a field must not outlive that call; what the
    // clip keeps is copied out.
    const Json* node;
    std::string file;
    // Grows on the way down: `tracks`, then `tracks[0]`, then `tracks[0].rotation[1]`. It is empty
    // for the document itself.
    std::string path;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", file, path.empty() ? "the file" : path, problem));
    }
    const Json& json() const { return *node; }
    // Checks first, so that a missing key, or a value that is no object at all, is reported with
    // its place.
    Field operator[](std::string_view key) const {
        if (!Has(key)) Fail(fmt::format("has no \"{}\"", key));
        return At(key);
    }
    // The key must be there: callers ask `Has` first, as `node->at` would throw the JSON library's
    // own exception.
    Field At(std::string_view key) const {
        return {&node->at(key), file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)};
    }
    Field operator[](std::size_t index) const { return {&node->at(index), file, fmt::format("{}[{}]", path, index)}; }
    bool Has(std::string_view key) const { return node->is_object() && node->contains(key); }

    float Number() const {
        if (!json().is_number()) Fail("expected a number");
        return json().get<float>();
    }
    std::vector<Field> List() const {
        if (!json().is_array()) Fail("expected a list");
        std::vector<Field> items;
        for (std::size_t i = 0; i < json().size(); ++i) items.push_back((*this)[i]);
        return items;
    }
};

constexpr std::pair<std::string_view, ClipProperty> propertyNames[] = {
    {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation}, {"scale", ClipProperty::Scale},
    {"tint", ClipProperty::Tint},         {"sprite", ClipProperty::Sprite},     {"active", ClipProperty::Active},
};

/// Keeps `list` in order of time as it grows, authored order breaking ties.
template <class T, class Time>
void InsertByTime(std::vector<T>& list, T item, Time time) {
    // `upper_bound` gives the place after any equal times: adding 0.4 to 0, 0.4, 0.8 puts it
    // third, behind the 0.4 read earlier.
    list.insert(std::ranges::upper_bound(list, std::invoke(time, item), {}, time), std::move(item));
}

// Only numeric tracks come here, so "interpolation" on a sprite or flag track is not read.
Curve::Shape ShapeOf(const Field& track) {
    if (!track.Has("interpolation")) return Curve::Shape::Linear;
    const Field field = track.At("interpolation");
    const std::string text = field.json().is_string() ? field.json().get<std::string>() : "";
    if (text == "linear") return Curve::Shape::Linear;
    if (text == "step") return Curve::Shape::Step;
    if (text == "smooth") return Curve::Shape::Smooth;
    field.Fail("expected \"linear\", \"step\" or \"smooth\"");
}

/// The components of one numeric value: a number, a list of numbers or, for tints, a colour text.
std::vector<float> Components(const Field& value, ClipProperty property) {
    if (property == ClipProperty::Tint && value.json().is_string()) {
        const std::optional<Color> color = Color::Parse(value.json().get<std::string>());
        if (!color) value.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
        return {color->r, color->g, color->b, color->a};
    }
    // A lone number will do for a scale, where 1.5 becomes {1.5, 1.5}, or for a rotation. For a
    // position or tint it falls through to `List`, which rejects it.
    if (value.json().is_number()) {
        const float number = value.Number();
        if (property == ClipProperty::Scale) return {number, number};
        if (property == ClipProperty::Rotation) return {number};
    }
    if (property == ClipProperty::Rotation) value.Fail("expected a number of degrees");
    std::vector<float> components;
    for (const Field& component : value.List()) components.push_back(component.Number());
    // Tints need exactly four components; 0 stands for the two or three that a position or scale
    // may have.
    const std::size_t wanted = property == ClipProperty::Tint ? 4 : 0;
    if (wanted ? components.size() != wanted : components.size() < 2 || components.size() > 3) {
        value.Fail(wanted ? "expected four numbers or a colour" : "expected two or three numbers");
    }
    return components;
}

// One key as authored. Its value is not interpreted yet, since what it may be depends on the
// track's property.
struct Key {
    float time;
    Field value;
    std::optional<Field> in, out;
};

Key ReadKey(const Field& key, float length) {
    // For the short form, the time and value set here are replaced below, once the list is known
    // to have two entries.
    Key read = key.json().is_object() ? Key{key["time"].Number(), key["value"], std::nullopt, std::nullopt}
                                      : Key{0, key, std::nullopt, std::nullopt};
    if (key.json().is_object()) {
        if (key.Has("in")) read.in = key.At("in");
        if (key.Has("out")) read.out = key.At("out");
    } else {
        if (!key.json().is_array() || key.json().size() != 2) key.Fail("expected [time, value]");
        read.time = key[0].Number();
        read.value = key[1];
    }
    if (read.time < 0 || read.time > length) key.Fail(fmt::format("the time lies outside the clip's {} s", length));
    return read;
}

// A key with its numbers read. All three lists have the same length, as `ReadNumbers` indexes them
// by the same component.
struct NumberKey {
    float time;
    std::vector<float> components;
    std::vector<std::optional<float>> in, out;
};

/// The authored tangents of a key, one per component, or none.
std::vector<std::optional<float>> Tangents(const std::optional<Field>& given, std::size_t count) {
    std::vector<std::optional<float>> tangents(count);
    if (!given) return tangents;
    // One number serves all components: 2 on a key of three gives {2, 2, 2}.
    if (given->json().is_number()) return std::vector<std::optional<float>>(count, given->Number());
    const std::vector<Field> list = given->List();
    if (list.size() != count) given->Fail("expected one tangent per component");
    for (std::size_t c = 0; c < count; ++c) tangents[c] = list[c].Number();
    return tangents;
}

// Gathers the keys in order of time, then makes a curve of each component across all of them.
// `keys` must not be empty, since the first one in time tells how many curves there are.
void ReadNumbers(ClipTrack& track, const std::vector<Field>& keys, const Field& field, float length) {
    std::vector<NumberKey> read;
    for (const Field& key : keys) {
        const Key authored = ReadKey(key, length);
        std::vector<float> components = Components(authored.value, track.property);
        // The loop below indexes every key by the first one's components, so a position track
        // cannot mix [1, 2] with [1, 2, 3].
        if (!read.empty() && components.size() != read.front().components.size()) {
            authored.value.Fail(
                fmt::format("expected {} components like the first key", read.front().components.size()));
        }
        const std::size_t count = components.size();
        InsertByTime(
            read, {authored.time, std::move(components), Tangents(authored.in, count), Tangents(authored.out, count)},
            &NumberKey::time);
    }
    const Curve::Shape shape = ShapeOf(field);
    for (std::size_t c = 0; c < read.front().components.size(); ++c) {
        std::vector<Vec2> points;
        for (const NumberKey& key : read) points.push_back({key.time, key.components[c]});
        // The shape gives the keys their tangents first and authored ones then replace them, so a
        // key may set just "in" and keep the shape's "out". This counts on `Keys` having one entry
        // per point, in the same order.
        std::vector<CurveKey> curveKeys = Curve::Through(points, shape).Keys();
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (read[i].in[c]) curveKeys[i].inTangent = *read[i].in[c];
            if (read[i].out[c]) curveKeys[i].outTangent = *read[i].out[c];
        }
        track.components.emplace_back(std::move(curveKeys));
    }
}

ClipTrack ReadTrack(const Field& field, float length) {
    ClipTrack track;
    const Field path = field["path"];
    if (!path.json().is_string()) path.Fail("expected a text");
    track.path = path.json().get<std::string>();

    std::optional<Field> keysField;
    for (const auto& [key, property] : propertyNames) {
        if (!field.Has(key)) continue;
        // Without this check the later name in the table would win unnoticed. An object that needs
        // two properties gets two tracks.
        if (keysField) field.Fail("has more than one property");
        keysField = field.At(key);
        track.property = property;
    }
    if (!keysField) field.Fail("has none of position, rotation, scale, tint, sprite and active");
    const std::vector<Field> keys = keysField->List();
    // `ReadNumbers` and the animator both take the first key without looking, so an empty list has
    // to stop here.
    if (keys.empty()) keysField->Fail("has no keys");

    if (track.property == ClipProperty::Sprite) {
        for (const Field& key : keys) {
            const Key read = ReadKey(key, length);
            if (!read.value.json().is_string()) read.value.Fail("expected a sprite name");
            // Calling an empty `std::function` would throw too, but without the file and field.
            if (!AnimationClip::findSprite) read.value.Fail("sprites cannot be looked up yet");
            const Sprite* sprite = AnimationClip::findSprite(read.value.json().get<std::string>());
            if (!sprite) read.value.Fail("no such sprite");
            InsertByTime(track.sprites, {read.time, sprite}, &std::pair<float, const Sprite*>::first);
        }
    } else if (track.property == ClipProperty::Active) {
        for (const Field& key : keys) {
            const Key read = ReadKey(key, length);
            if (!read.value.json().is_boolean()) read.value.Fail("expected true or false");
            InsertByTime(track.flags, {read.time, read.value.json().get<bool>()}, &std::pair<float, bool>::first);
        }
    } else {
        ReadNumbers(track, keys, field, length);
    }
    return track;
}

}  // namespace

AnimationClip AnimationClip::Parse(std::string_view text, std::string_view file, std::string name) {
    // With exceptions switched off, broken text yields a discarded value, so the complaint can
    // take the same form as the others.
    const Json json = Json::parse(text, nullptr, false);
    const Field root{&json, std::string(file), ""};
    if (json.is_discarded()) root.Fail("is not JSON");
    if (!json.is_object()) root.Fail("expected an object");

    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = root["length"].Number();
    // The animator divides by the length and takes times modulo it, so 0 must not pass.
    if (!(clip.length > 0)) root["length"].Fail("must be above 0");
    if (root.Has("loop")) {
        const Field loop = root.At("loop");
        if (!loop.json().is_boolean()) loop.Fail("expected true or false");
        clip.loop = loop.json().get<bool>();
    }
    if (root.Has("tracks")) {
        for (const Field& track : root.At("tracks").List()) clip.tracks.push_back(ReadTrack(track, clip.length));
    }
    if (root.Has("events")) {
        for (const Field& event : root.At("events").List()) {
            const Field eventName = event["name"];
            if (!eventName.json().is_string() || eventName.json().get<std::string>().empty())
                eventName.Fail("expected a name");
            const float time = event["time"].Number();
            // Both ends are allowed: a clip of 0.8 s may have events at 0 and at 0.8.
            if (time < 0 || time > clip.length) event["time"].Fail("lies outside the clip");
            InsertByTime(clip.events, {time, eventName.json().get<std::string>()}, &ClipEvent::time);
        }
    }
    return clip;
}

// Entries are not removed and each clip sits behind its own pointer, so later loads do not move
// it. The animator counts on this, as it keeps clips by address.
const AnimationClip& AnimationClip::Load(std::string_view name) {
    auto& loaded = Immortal<std::map<std::string, std::unique_ptr<const AnimationClip>, std::less<>>>();
    if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;
    const std::string file = fmt::format("animations/{}.json", name);
    // Parsing comes before storing, so a clip that throws leaves no entry and the next call reads
    // the file again.
    auto clip = std::make_unique<const AnimationClip>(
        Parse(AssetFiles::Read(file), fmt::format("assets/{}", file), std::string(name)));
    return *loaded.emplace(std::string(name), std::move(clip)).first->second;
}

}  // namespace rm
