/*
 * Shows current and maximum health as text and a fill, either at once in battle mode or as an
 * animated count. Each health event reads both values afresh from the component. The displayed
 * pair moves with the count, while a rounded pair remembers what was last painted, so the label is
 * rewritten only when a whole number changes. Every path ends in `ShowAtOnce`, which brings the
 * two pairs, the text and the fill into step.
 */
#include "runui/hud/stat_tab_health_ui.h"

#include "combat/damage/health_component.h"
#include "combat/player/player_movement.h"
#include "engine/canvas/image.h"
#include "engine/core/math.h"
#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"

namespace rm {

// Both numbers are rounded before formatting, so 49.6 of 100 reads as 50 of 100.
std::string StatTabHealthUI::HealthText(float current, float max) {
    return NumberAbbreviationFormatter::Format(RoundToInt(current)) + "/" +
           NumberAbbreviationFormatter::Format(RoundToInt(max));
}

void StatTabHealthUI::OnStarted() {
    if (!healthComponent) {
        healthComponent = PlayerMovement::Instance->Object().FindInChildren<HealthComponent>(Search::IncludeInactive);
    }
    healthComponent->OnHealthIncreased.Add(this, &StatTabHealthUI::OnHealthChanged);
    healthComponent->OnHealthDecreased.Add(this, &StatTabHealthUI::OnHealthChanged);
    healthComponent->OnMaxHealthIncreased.Add(this, &StatTabHealthUI::OnHealthChanged);
    healthComponent->OnMaxHealthDecreased.Add(this, &StatTabHealthUI::OnHealthChanged);
    healthComponent->OnRevived.Add(this, &StatTabHealthUI::Initialize);
    Initialize();
}

void StatTabHealthUI::OnDestroyed() {
    if (!healthComponent) return;
    healthComponent->OnHealthIncreased.Remove(this);
    healthComponent->OnHealthDecreased.Remove(this);
    healthComponent->OnMaxHealthIncreased.Remove(this);
    healthComponent->OnMaxHealthDecreased.Remove(this);
    healthComponent->OnRevived.Remove(this);
}

// Serves both the start and a revival: a running count is stopped first, or it would write over
// the values shown here.
void StatTabHealthUI::Initialize() {
    healthSequence.Kill();
    ShowAtOnce(healthComponent->Current(), healthComponent->Max());
}

void StatTabHealthUI::ShowAtOnce(float current, float max) {
    displayedCurrent = current;
    displayedMax = max;
    lastDisplayedCurrent = RoundToInt(current);
    lastDisplayedMax = RoundToInt(max);
    healthText->SetText(HealthText(current, max));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    healthFillImage->fillAmount = max > 0 ? current / max : 0;
}

void StatTabHealthUI::OnHealthChanged() {
    const float current = healthComponent->Current();
    const float max = healthComponent->Max();
    if (isBattleMode) {
        healthSequence.Kill();
        ShowAtOnce(current, max);
    } else {
        Animate(current, max);
    }
}

void StatTabHealthUI::Animate(float current, float max) {
    healthSequence.Kill(true);
    SceneObject& label = healthText->Object();
    // Back to full size before the new punch, so it does not build on a scale left by the last
    // one.
    label.SetLocalScale(1);
    healthSequence = Sequence::Create(this);
    healthSequence.Append(Tween::PunchScale(label, Vec3(punch), punchSeconds, 0, 0));
    // Paints whatever pair the two counts have reached; only the first count calls it.
    const auto repaint = [this] { Paint(displayedCurrent, displayedMax); };
    healthSequence.Append(
        Tween::To<float>(
            this, [this] { return displayedCurrent; }, [this](float v) { displayedCurrent = v; }, current, countSeconds)
            .OnUpdate(repaint));
    // Joined, so the maximum counts alongside the current value once the punch is over.
    healthSequence.Join(Tween::To<float>(
        this, [this] { return displayedMax; }, [this](float v) { displayedMax = v; }, max, countSeconds));
    // The count may end on the pair it painted last; the fill still goes to its exact end.
    healthSequence.AppendCallback([this, current, max] { ShowAtOnce(current, max); });
}

// Passes over frames whose rounded pair is unchanged: moving from 79.6 to 80.4 still reads 80. The
// fill therefore moves in the same steps as the numbers.
void StatTabHealthUI::Paint(float current, float max) {
    if (RoundToInt(current) == lastDisplayedCurrent && RoundToInt(max) == lastDisplayedMax) return;
    ShowAtOnce(current, max);
}

}  // namespace rm
