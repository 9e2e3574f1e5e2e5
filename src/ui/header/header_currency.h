#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

class Curve;
class Image;

/// One pooled icon that shows a gain reaching its counter: it pops up, scatters around where the gain happened,
/// then flies into the counter, fading. Its caller hands it back to the pool when the flight ends.
class HeaderCurrency final : public Component {
public:
    static constexpr Color TRANSPARENT_COLOR{1, 1, 1, 0};

    Ref<Image> image;
    float spawnRadius = 200;
    float scatterDurationMin = 0.3f;
    float scatterDurationMax = 0.4f;
    float flyDurationMin = 0.5f;
    float flyDurationMax = 0.75f;
    float scaleMin = 0.7f;
    float scaleMax = 1;

    /// Flies from `startPosition` to `to`, both world points, and calls `onComplete` with this icon on landing. The
    /// fade of the flight follows `fadeEasingCurve` unless it is empty. Callers compare the returned sequences'
    /// durations to find the icon that lands first.
    Sequence DOAnimateToHeader(Vec2 startPosition, Vec2 to, const Curve& fadeEasingCurve,
                               std::function<void(HeaderCurrency&)> onComplete);

private:
    std::function<void(HeaderCurrency&)> onComplete;
};

using ObjectPoolHeaderCurrency = SceneObjectPool<HeaderCurrency>;
using ObjectPoolHeaderCurrencyChannel = ObjectPoolBehaviourChannel<HeaderCurrency>;

}  // namespace rm
