/*
 * Builds the sequence that carries one icon from a gain to its counter: it fades in and grows
 * while scattering, pauses briefly, then flies and fades. Random durations and offsets set the
 * icons of one gain apart.
 */
#include "ui/header/header_currency.h"

#include "engine/anim/curve.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"

namespace rm {

namespace {

constexpr float pauseBeforeFlight = 0.05f;
constexpr float landingAlpha = 0.2f;

/// The icons' scatter is decoration: it draws from a generator of its own, so that it leaves a replay's chance alone.
RandomGenerator& ScatterChance() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace

Sequence HeaderCurrency::DOAnimateToHeader(Vec2 startPosition, Vec2 to, const Curve& fadeEasingCurve,
                                           std::function<void(HeaderCurrency&)> callback) {
    onComplete = std::move(callback);
    SceneObject& icon = Object();
    // A pooled icon may still have the scale and faint tint of its last flight, so both are reset
    // before it moves.
    icon.SetLocalScale(0);
    image->SetTint(TRANSPARENT_COLOR);
    icon.SetPosition(Vec3(startPosition, 0));

    Sequence flight = Sequence::Create(this);
    flight.OnComplete([this] {
        if (onComplete) onComplete(*this);
    });

    RandomGenerator& chance = ScatterChance();
    const Vec2 scatter = chance.InsideUnitCircle();
    const float scatterSeconds = chance.Float(scatterDurationMin, scatterDurationMax);
    const float scale = chance.Float(scaleMin, scaleMax);
    // Read after the world position is set, which gives the start in the parent's space. The
    // scatter is added there: (0.5, -0.2) with radius 200 moves it by (100, -40).
    const Vec3 from = icon.LocalPosition();
    flight.Append(Tween::Fade(*image, 1, scatterSeconds));
    flight.Join(Tween::Scale(icon, scale, scatterSeconds));
    flight.Join(Tween::MoveLocal(icon, {from.x + scatter.x * spawnRadius, from.y + scatter.y * spawnRadius, 0},
                                 scatterSeconds));
    flight.AppendInterval(pauseBeforeFlight);

    // With the default ranges a whole flight takes from 0.3 + 0.05 + 0.5 = 0.85 to 0.4 + 0.05 +
    // 0.75 = 1.2 seconds.
    const float flySeconds = chance.Float(flyDurationMin, flyDurationMax);
    flight.Append(Tween::Move(icon, Vec3(to, 0), flySeconds).SetEase(Ease::InQuart));
    Tween fade = Tween::Fade(*image, landingAlpha, flySeconds);
    if (!fadeEasingCurve.IsEmpty()) fade.SetEase(fadeEasingCurve);
    flight.Join(fade);
    return flight;
}

}  // namespace rm
