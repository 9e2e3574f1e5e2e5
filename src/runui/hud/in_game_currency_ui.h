#pragma once

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "runui/i_in_game_currency_counter.h"
#include "ui/header/counter_flight.h"

namespace rm {

class RectLayout;

namespace CustomVariables {
class IntVariable;
}

/// The run's coin counter, "x34" at the top of the road. A gain is credited to the run's coins at once, while three
/// coins fly from where it happened and the first to land counts the label up. Spending shows at once and stops a
/// count still running, so the label never settles on coins that are gone.
class InGameCurrencyUI final : public Component, public IInGameCurrencyCounter {
public:
    static constexpr int iconsPerGain = 3;

    static inline Ref<InGameCurrencyUI> Instance;

    /// Where the coins land.
    Ref<RectLayout> target;
    /// The run's coins.
    Ref<CustomVariables::IntVariable> collected;
    Curve animationFadeOutCurve;
    /// The label, the landing sound and the pool of flying coins.
    CounterFlight flight;

    /// `startPosition` is where on the stage it was gained; `spawnRadius` how far the coins scatter first, in canvas
    /// units.
    void AddAnimating(int amount, Vec3 startPosition, float spawnRadius) override;
    void ResetState();

    static std::string CountText(float value);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnCollectedChanged(int value);
};

}  // namespace rm
