#include "engine/render/raster_ahead.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace rm {
namespace {

/// A quarter octave: the steps at which a sprite is rasterised.
const float step = std::exp2(0.25f);

struct Range {
    float low = 1;
    float high = 1;
};

float Largest(Vec3 scale) {
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

/// The path from the animator's object down to `object`, as a clip names it ("" for the animator's own), or false
/// when `object` is not below it.
bool PathBelow(const SceneObject& animator, const SceneObject& object, std::string& path) {
    path.clear();
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (at == &animator) return true;
        path = path.empty() ? at->name : at->name + "/" + path;
    }
    return false;
}

/// Whether the track's object is `path`'s or one above it, whose scale reaches it.
bool Reaches(const std::string& track, const std::string& path) {
    if (track.empty() || track == path) return true;
    return path.size() > track.size() && path.starts_with(track) && path[track.size()] == '/';
}

/// How far one track scales the renderer, as a share of its scale now: its object's scale at its keys, smallest and
/// largest, against what it is now.
Range TrackScales(const ClipTrack& track, const SceneObject& scaled) {
    Range range;
    const float now = Largest(scaled.LocalScale());
    if (now <= 0) return range;
    for (const Curve& component : track.components) {
        for (const CurveKey& key : component.Keys()) {
            // A single keyed component is both axes; with two, the larger of them at that time counts.
            float largest = 0;
            for (const Curve& axis : track.components) largest = std::max(largest, std::abs(axis.Evaluate(key.time)));
            range.low = std::min(range.low, largest / now);
            range.high = std::max(range.high, largest / now);
        }
    }
    return range;
}

/// How far the clips of the animator nearest above the renderer scale it, as a share of its scale now: within a clip,
/// every scaled object on its way down at once; over every state, the smallest and the largest of those.
Range ClipScales(const SpriteRenderer& renderer) {
    Range range;
    const Ref<Animator> animator = renderer.Object().FindInParents<Animator>();
    if (!animator || !animator->controller) return range;
    std::string path;
    if (!PathBelow(animator->Object(), renderer.Object(), path)) return range;
    for (const auto& state : animator->controller->States()) {
        Range clip;
        for (const ClipTrack& track : state->Clip().tracks) {
            if (track.property != ClipProperty::Scale || !Reaches(track.path, path)) continue;
            const Ref<SceneObject> scaled =
                track.path.empty() ? Ref<SceneObject>(&animator->Object()) : animator->Object().FindChild(track.path);
            if (!scaled) continue;
            const Range keyed = TrackScales(track, *scaled);
            clip.low *= keyed.low;
            clip.high *= keyed.high;
        }
        range.low = std::min(range.low, clip.low);
        range.high = std::max(range.high, clip.high);
    }
    return range;
}

/// What the renderer draws at `factor`, as drawing it would ask for it.
void Rasterise(const SpriteRenderer& renderer, float factor) {
    if (renderer.IsPlainPicture()) {
        renderer.sprite->Tiles(factor);
    } else {
        renderer.sprite->Region(factor);
    }
}

}  // namespace

void RasteriseAhead(const SceneObject& root) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The figures' parts are packed all at once, which fills the atlas's shelves far better than figure by figure.
    std::vector<Sprite::Wanted> parts;
    for (const Ref<SpriteRenderer>& renderer : root.FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (!renderer->sprite) continue;
        const float factor = renderer->RasterFactor(*camera);
        // Every step from the smallest to the largest its clips take it to, each of which the rounding makes a
        // raster of its own. A part of a figure is drawn alone at each: the figure's other parts have their own.
        const Range range = ClipScales(*renderer);
        const auto wanted = [&](float at) {
            if (renderer->sprite->IsPart()) {
                parts.push_back({renderer->sprite, at});
            } else {
                Rasterise(*renderer, at);
            }
        };
        wanted(factor);
        for (float at = factor * range.low; at < factor * range.high; at *= step) wanted(at);
        wanted(factor * range.high);
    }
    Sprite::RasteriseTogether(parts);
}

SortKey RasterWarmUp::Key() const {
    constexpr int last = std::numeric_limits<int>::max();
    return {last, last, std::numeric_limits<float>::max()};
}

void RasterWarmUp::Draw(DrawList& /*list*/) {
    if (!Camera::Main()) return;
    RasteriseAhead(Object());
    SetEnabled(false);
}

}  // namespace rm
