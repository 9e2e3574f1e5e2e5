/*
 * Ties the boss's health events and frenzy countdown to two fill bars, a percentage and an icon.
 * `ShowHealthBar` reads the current boss, moves the subscriptions to its health component and
 * resets what the last boss left behind. From then on health changes arrive as events, while the
 * fury bar is polled from `OnUpdate` until it is full.
 */
#include "runui/boss/boss_fight_ui.h"

#include <algorithm>

#include "combat/damage/health_component.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/texts/number_format.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "run/boss/boss.h"
#include "run/boss/boss_fight.h"
#include "run/boss/boss_killable.h"

namespace rm {

void BossFightUI::OnCreated() {
    calmBossIconSprite = bossIconImage->sprite;
}

void BossFightUI::OnDestroyed() {
    Unsubscribe();
}

void BossFightUI::Unsubscribe() {
    if (!healthComponent) return;
    healthComponent->OnHealthDecreased.Remove(this);
    healthComponent->OnHealthIncreased.Remove(this);
    healthComponent->OnDied.Remove(this);
}

void BossFightUI::ShowHealthBar() {
    // Must run before `healthComponent` is replaced, because the handlers can be removed only
    // through the component they were added to.
    Unsubscribe();
    healthComponent = BossFight::boss->Killable()->healthComponent;
    healthComponent->OnHealthDecreased.Add(this, &BossFightUI::OnDecreased);
    healthComponent->OnHealthIncreased.Add(this, &BossFightUI::OnIncreased);
    healthComponent->OnDied.Add(this, &BossFightUI::OnDied);
    SetHealth(healthComponent->Current(), healthComponent->Max());
    healthText->SetText(FormatNumber(healthFillBarImage->fillAmount, "P1"));
    furyFillBarImage->fillAmount = 0;
    furyFull = false;
    // A jump still under way is finished first, since its last step sets the furious icon; the
    // calm sprite has to be set after that to stay.
    Tweens::Complete(bossIconImage->Object());
    bossIconImage->sprite = calmBossIconSprite;
    canvas->SetEnabled(true);
}

void BossFightUI::SetHealth(float current, float max) const {
    healthFillBarImage->fillAmount = max > 0 ? current / max : 0;
}

void BossFightUI::OnDecreased(float /*previous*/, float current, float max) const {
    SetHealth(current, max);
    healthText->SetText(FormatNumber(healthFillBarImage->fillAmount, "P1"));
}

void BossFightUI::OnIncreased(float /*previous*/, float current, float max) const {
    SetHealth(current, max);
}

void BossFightUI::OnDied() const {
    canvas->SetEnabled(false);
}

void BossFightUI::OnUpdate() {
    // Once full, the bar is left alone, which also keeps the jump below from playing again for the
    // same boss.
    if (!BossFight::boss || furyFull) return;
    if (Time::FrameCount() % furyFrameInterval == 0) UpdateFuryBar();
}

void BossFightUI::UpdateFuryBar() {
    const Boss& boss = *BossFight::boss;
    // The countdown passes below 0 in the frame that ends it.
    const float fill = std::min(1.0f, 1 - boss.CurrentTimeToEnterFrenzyMode() / boss.TimeToEnterFrenzyMode());
    furyFillBarImage->fillAmount = fill;
    if (fill < 1) return;
    furyFull = true;
    SceneObject& icon = bossIconImage->Object();
    Sequence fury = Sequence::Create(&icon);
    // The jump's height is in canvas units; the tween counts in the world's.
    const float power = iconJumpPower * icon.Parent()->WorldScale().y;
    fury.Append(Tween::Jump(icon, icon.Position(), power, 1, iconJumpSeconds));
    // Joined to the jump, so both run together, and the sprite changes only after they end.
    fury.Join(Tween::PunchScale(icon, {iconPunch, iconPunch, 0}, iconJumpSeconds));
    fury.AppendCallback([this] { bossIconImage->sprite = furyBossIconSprite; });
}

}  // namespace rm
