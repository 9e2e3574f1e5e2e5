/*
 * Plays a gain as one timeline: the counter slides in, coins pop out, scatter and fly to it, and
 * the counter slides away again. The shared total is raised silently at the start, while the label
 * shows the incremental handler's own value and catches up when the first coin lands. Any change
 * that does raise the event sets the handler and repaints at once. Coins come from the pool when
 * the timeline is built, and each goes back as it lands.
 */
#include "runui/hud/in_game_soft_currency_ui.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"
#include "foundation/channels/variables.h"
#include "foundation/number_abbreviation_formatter.h"
#include "runui/hud/stage_canvas_points.h"

namespace rm {

namespace {

constexpr float slideInSeconds = 0.5f;
constexpr float slideOutSeconds = 0.25f;
constexpr float slideOvershoot = 2;
constexpr float popSecondsMin = 0.2f;
constexpr float popSecondsMax = 0.3f;
constexpr float popScaleMin = 0.6f;
constexpr float popScaleMax = 0.7f;
// Later than the longest pop of 0.3 s, so the scatter has ended before the flight starts moving
// the same coin.
constexpr float flightStart = 0.5f;
constexpr float flightSecondsMin = 0.5f;
constexpr float flightSecondsMax = 0.6f;
constexpr float landingAlpha = 0.2f;
constexpr float countSeconds = 0.5f;
constexpr float lingerSeconds = 2;

/// The coins' scatter is decoration: it draws from a generator of its own, so that it leaves a replay's chance alone.
RandomGenerator& ScatterChance() {
    // One generator lives across calls, so successive coins draw on from the same sequence.
    static RandomGenerator generator;
    return generator;
}

}  // namespace

void InGameSoftCurrencyUI::OnCreated() {
    Instance = this;
    collected->onValueChanged.Add(this, &InGameSoftCurrencyUI::OnCollectedChanged);
    incrementalValueHandler.OnAddValueTickUpdate.Add(this, &InGameSoftCurrencyUI::Paint);
    incrementalValueHandler.OnAddValueComplete.Add(this, &InGameSoftCurrencyUI::Paint);
    incrementalValueHandler.Initialize(0);
    ResetState();
}

void InGameSoftCurrencyUI::OnDestroyed() {
    if (collected) collected->onValueChanged.Remove(this);
}

void InGameSoftCurrencyUI::ResetState() const {
    collected->SetValue(0);
}

void InGameSoftCurrencyUI::OnCollectedChanged(int value) {
    incrementalValueHandler.SetValue(static_cast<float>(value), false);
    Paint();
}

void InGameSoftCurrencyUI::Paint() const {
    collectedText->SetText(NumberAbbreviationFormatter::Format(incrementalValueHandler.CurrentValue()));
}

// Where the counter will stand once it is in, worked out while it may still be outside. Its local
// position is shifted by the anchored distance left to go: from 93 to -93 that is -186. Coins
// aimed at its present place would miss it.
Vec3 InGameSoftCurrencyUI::ShownWorldPosition() const {
    const SceneObject& counter = rectTransform->Object();
    const Vec3 local = counter.LocalPosition() + Vec3(shownX - rectTransform->AnchoredPosition().x, 0, 0);
    return counter.Parent() ? counter.Parent()->LocalToWorld(local) : local;
}

void InGameSoftCurrencyUI::AddAnimating(int amount, Vec3 startPosition, float spawnRadius) {
    // Finishes an earlier gain's show before `show` and `firstToLand` are taken over for this one.
    show.Complete();
    // Credited now: only the label waits for the coins to land.
    collected->SetValueNoEventPropagation(collected->Value() + amount);

    show = Sequence::Create(this);
    show.Insert(0, Tween::MoveAnchoredX(*rectTransform, shownX, slideInSeconds).SetEase(Ease::OutBack, slideOvershoot));
    const Vec3 target = ShownWorldPosition();
    const Vec3 from = StageCanvasPoints::ToCanvasWorld(rectTransform->Object(), startPosition).value_or(startPosition);
    firstToLand = nullptr;
    float firstLanding = 0;
    float lastLanding = 0;
    // Flight times are random, so the coin made first need not land first. With landings at 1.04,
    // 1.01 and 1.09 s, the second coin starts the count, and the counter leaves at 1.09 + 2 = 3.09
    // s.
    for (int i = 0; i < iconsPerGain; ++i) {
        HeaderCurrency& coin = *poolChannel->Pool()->Get();
        const float landing = AddCoin(show, coin, from, target, spawnRadius);
        // The coin is checked again on landing, since it may be gone by then.
        show.InsertCallback(landing, [this, coin = Ref(coin)] {
            if (coin) OnCoinLanded(*coin);
        });
        if (!firstToLand || landing < firstLanding) {
            firstToLand = coin;
            firstLanding = landing;
        }
        lastLanding = std::max(lastLanding, landing);
    }
    show.Insert(lastLanding + lingerSeconds,
                Tween::MoveAnchoredX(*rectTransform, hiddenX, slideOutSeconds).SetEase(Ease::InBack, slideOvershoot));
}

float InGameSoftCurrencyUI::AddCoin(Sequence& sequence, HeaderCurrency& coin, Vec3 startPosition, Vec3 target,
                                    float spawnRadius) {
    RandomGenerator& chance = ScatterChance();
    SceneObject& icon = coin.Object();
    // Must come before the scatter is worked out below, which starts from the icon's local
    // position.
    icon.SetPosition(startPosition);
    icon.SetLocalScale(0);
    coin.image->SetTint(TRANSPARENT_COLOR);

    // Drawn once for growing, scattering and fading in, so that all three end together.
    const float popSeconds = chance.Float(popSecondsMin, popSecondsMax);
    // The scatter is measured on the interface, like the header's, whatever the world's scale.
    const Vec3 scattered = icon.LocalPosition() + Vec3(chance.InsideUnitCircle() * spawnRadius, 0);
    sequence.Insert(0, Tween::Scale(icon, chance.Float(popScaleMin, popScaleMax), popSeconds));
    sequence.Insert(0, Tween::MoveLocal(icon, scattered, popSeconds));
    sequence.Insert(0, Tween::Fade(*coin.image, 1, popSeconds));

    const float flightSeconds = chance.Float(flightSecondsMin, flightSecondsMax);
    sequence.Insert(flightStart, Tween::Move(icon, target, flightSeconds).SetEase(Ease::InQuad));
    Tween fade = Tween::Fade(*coin.image, landingAlpha, flightSeconds);
    // Without an authored curve the fade keeps the tween's default ease.
    if (!animationFadeOutCurve.IsEmpty()) fade.SetEase(animationFadeOutCurve);
    sequence.Insert(flightStart, fade);
    // Seconds from the start of the sequence: a flight of 0.55 s lands at 0.5 + 0.55 = 1.05.
    return flightStart + flightSeconds;
}

void InGameSoftCurrencyUI::OnCoinLanded(HeaderCurrency& coin) {
    if (firstToLand == Ref<HeaderCurrency>(coin)) {
        // Cleared so that no later landing starts a second count.
        firstToLand = nullptr;
        // Counted up to what the run holds now, not by the gain: a change made while the coins flew is shown
        // already, and a reset has taken the gain away.
        const float shown = incrementalValueHandler.CurrentValue();
        // With 120 shown and 150 held, it counts up by 30. If the total was meanwhile set to 130
        // through the event, 130 is shown already and the difference is 0.
        incrementalValueHandler.AddValueTweening(static_cast<float>(collected->Value()) - shown, countSeconds, false);
    }
    poolChannel->Pool()->Release(coin);
}

}  // namespace rm
