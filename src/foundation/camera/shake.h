#pragma once

#include "engine/core/data_asset.h"
#include "engine/core/math.h"

namespace rm {

class SceneObject;

/// A camera shake as authored: how far each way it throws, how many jolts, for how long, and how far each jolt may
/// turn from the last. Played on the camera's parent, so the camera's own place stays as the scene set it.
class Shake final : public DataAsset {
public:
    static constexpr int defaultVibrato = 10;
    static constexpr float defaultRandomness = 90;

    using DataAsset::DataAsset;

    Vec3 strength{0};
    int vibrato = defaultVibrato;
    /// Seconds.
    float duration = 1;
    /// Degrees.
    float randomness = defaultRandomness;

    /// Shakes the object's position, fading out. A shake already playing on it, or anything else moving it, is
    /// finished at once first, so that shakes never pile up and drift the object. Nothing without an object.
    void Exec(SceneObject* target) const;
};

}  // namespace rm
