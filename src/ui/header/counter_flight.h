#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/header/header_currency.h"

namespace rm {

class AudioCueSO;
class Curve;
class ParticleSystem;
class Text;

/// How one header counter shows a gain: icons fly from where it happened into the counter, each landing with a
/// soft sound and a sparkle, and the first to land starts the count from the old value to the new. A new gain or a
/// loss cancels the count still running, so the label never counts towards a value that is out of date.
class CounterFlight final : public Trackable {
public:
    static constexpr int AMOUNT_TO_SPAWN = 5;
    static constexpr float countUpSeconds = 0.5f;

    Ref<Text> label;
    Ref<ParticleSystem> onAddParticle;
    Ref<AudioCueSO> arrivalAudio;
    Ref<ObjectPoolHeaderCurrencyChannel> poolChannel;
    int amountToSpawn = AMOUNT_TO_SPAWN;
    /// When set, how far every icon scatters first, in place of the icon's own radius.
    std::optional<float> spawnRadius;
    /// The label's text for a value of the count.
    std::function<std::string(float)> format;

    /// Stops the count where it is, or, while icons still fly, keeps their landing from starting one.
    void Cancel();
    void Write(std::string text);
    /// Flies the icons from `from` to `to`, world points; the count then runs from `previousValue` to `finalValue`.
    void Fly(float previousValue, float finalValue, Vec2 from, Vec2 to, const Curve& fadeEasingCurve);
    bool IsCounting() const { return upTween.IsPlaying(); }

private:
    void OnArrival(HeaderCurrency& icon);

    Tween upTween;
    Ref<HeaderCurrency> firstToHeader;
    float previousValue = 0;
    float finalValue = 0;
};

}  // namespace rm
