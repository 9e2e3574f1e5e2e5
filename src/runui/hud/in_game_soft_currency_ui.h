#pragma once

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/values/incremental_value_handler.h"
#include "ui/header/header_currency.h"

namespace rm {

class RectLayout;
class Text;

namespace CustomVariables {
class IntVariable;
}

/// The soft-currency counter that slides in from the right edge when the run earns coins to take home: five coins
/// pop out where they were earned, fly in, and the first to land counts the label up; two seconds after the last
/// one it slides away. The gain is credited to the run's soft currency the moment it is earned, so that an end of
/// run that comes while the coins still fly counts them.
class InGameSoftCurrencyUI final : public Component {
public:
    static constexpr Color TRANSPARENT_COLOR{1, 1, 1, 0};
    static constexpr int iconsPerGain = 5;

    static inline Ref<InGameSoftCurrencyUI> Instance;

    /// The counter, anchored on the screen's right edge.
    Ref<RectLayout> rectTransform;
    Ref<Text> collectedText;
    /// The run's soft currency.
    Ref<CustomVariables::IntVariable> collected;
    Curve animationFadeOutCurve;
    Ref<ObjectPoolHeaderCurrencyChannel> poolChannel;
    /// Anchored x of the counter in sight and out of it.
    float shownX = -93;
    float hiddenX = 93;

    /// `startPosition` is where on the stage it was gained; `spawnRadius` how far the coins scatter first, in canvas
    /// units. A gain that comes while another still shows finishes that one first.
    void AddAnimating(int amount, Vec3 startPosition, float spawnRadius);
    void ResetState() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnCollectedChanged(int value);
    void Paint() const;
    Vec3 ShownWorldPosition() const;
    /// One coin's pop-out and flight, placed in `show`; answers when it lands.
    float AddCoin(Sequence& sequence, HeaderCurrency& coin, Vec3 startPosition, Vec3 target, float spawnRadius);
    void OnCoinLanded(HeaderCurrency& coin);

    IncrementalValueHandler incrementalValueHandler;
    Sequence show;
    Ref<HeaderCurrency> firstToLand;
};

}  // namespace rm
