#include "runui/hud/combat_text.h"

#include <fmt/format.h>

#include "combat/damage/i_damage_strategy.h"
#include "engine/core/random.h"
#include "engine/text/world_text.h"
#include "engine/tween/ease.h"
#include "foundation/localization/string_localizer.h"

namespace rm {

namespace {

constexpr float burstSeconds = 0.25f;
constexpr float criticalBurstScale = 2.5f;
constexpr float burstScale = 2;
constexpr float criticalOvershoot = 3;
constexpr float criticalHoldSeconds = 0.05f;
constexpr float holdSeconds = 0.01f;
constexpr float fadeSeconds = 0.6f;
constexpr float criticalFadeScale = 2.25f;
constexpr float fadeScale = 1.75f;

constexpr float riseSeconds = 0.4f;
constexpr float riseScale = 1.5f;
constexpr float riseHoldSeconds = 0.1f;
constexpr float shrinkSeconds = 0.2f;

/// Where a text bursts to is decoration: it draws from a generator of its own, so that it leaves a replay's chance
/// alone.
RandomGenerator& BurstChance() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace

CombatText& CombatText::SetText(std::string text) {
    textMesh->SetText(std::move(text));
    return *this;
}

CombatText& CombatText::SetText(std::string_view format, float number) {
    return SetText(fmt::format(fmt::runtime(format), RoundToInt(number)));
}

CombatText& CombatText::SetPosition(Vec3 position) {
    Object().SetPosition(position);
    return *this;
}

CombatText& CombatText::SetLocalPosition(Vec3 position) {
    Object().SetLocalPosition(position);
    return *this;
}

void CombatText::Enable(bool value) const {
    textMesh->SetEnabled(value);
}

bool CombatText::IsEnabled() const {
    return textMesh->IsEnabled();
}

Sequence CombatText::Restart(Color color) {
    animation.Kill();
    Object().SetLocalScale(1);
    textMesh->color = color;
    animation = Sequence::Create(this);
    animation.OnComplete([this] { Finish(); });
    return animation;
}

Tween CombatText::FadeOut(float seconds) {
    return Tween::To<float>(
        this, [this] { return textMesh->color.a; }, [this](float alpha) { textMesh->color.a = alpha; }, 0, seconds);
}

void CombatText::AnimateEnemy(bool isCritical, bool isDodge, MinMaxRange randomizeMinMaxX,
                              MinMaxRange randomizeMinMaxY) {
    const Color color = isDodge ? DODGE_COLOR : isCritical ? CRITICAL_COLOR : Color::White();
    Sequence pop = Restart(color);
    SceneObject& text = Object();
    RandomGenerator& chance = BurstChance();
    const Vec3 offset(chance.Float(randomizeMinMaxX.min, randomizeMinMaxX.max),
                      chance.Float(randomizeMinMaxY.min, randomizeMinMaxY.max), 0);
    Tween move = Tween::MoveLocal(text, text.LocalPosition() + offset, burstSeconds);
    Tween swell = Tween::Scale(text, isCritical ? criticalBurstScale : burstScale, burstSeconds);
    if (isCritical) {
        move.SetEase(Ease::OutBack, criticalOvershoot);
        swell.SetEase(Ease::OutBack, criticalOvershoot);
    }
    pop.Append(move).Join(swell);
    pop.AppendInterval(isCritical ? criticalHoldSeconds : holdSeconds);
    pop.Append(Tween::Scale(text, isCritical ? criticalFadeScale : fadeScale, fadeSeconds)).Join(FadeOut(fadeSeconds));
}

void CombatText::AnimatePlayer(Color initialColor, float targetLocalPositionY) {
    Sequence rise = Restart(initialColor);
    SceneObject& text = Object();
    rise.Append(Tween::MoveLocalY(text, text.LocalPosition().y + targetLocalPositionY, riseSeconds))
        .Join(Tween::Scale(text, riseScale, riseSeconds));
    rise.AppendInterval(riseHoldSeconds);
    rise.Append(Tween::Scale(text, 1, shrinkSeconds)).Join(FadeOut(shrinkSeconds));
}

void CombatText::Finish() {
    animation = {};
    if (const Ref<ObjectPoolBehaviour<CombatText>> pool = std::exchange(relatedPool, nullptr)) pool->Release(*this);
    Enable(false);
}

void ObjectPoolCombatText::OnGetItem(CombatText& item) {
    SceneObjectPool::OnGetItem(item);
    item.Enable(true);
    item.SetRelatedPool(this);
}

void ObjectPoolCombatText::OnReleaseItem(CombatText& item) {
    SceneObjectPool::OnReleaseItem(item);
    item.Enable(false);
}

void CombatText::ShowHit(const Ref<ObjectPoolBehaviourChannel<CombatText>>& channel, Vec3 at, Vec3 offset,
                         const DamageOutcome& outcome, MinMaxRange hopX, MinMaxRange hopY) {
    if (!channel || !channel->Pool()) return;
    CombatText& text = *channel->Pool()->Get();
    text.SetPosition({at.x + offset.x, at.y + offset.y, at.z});
    if (outcome.isDodged) {
        if (dodgeString.empty())
            StringLocalizer::GetLocalizedString("System", "sys_battle_dodge", nullptr, dodgeString);
        text.SetText(dodgeString);
    } else {
        text.SetText("-{0}", outcome.damage);
    }
    text.AnimateEnemy(outcome.isCritical, outcome.isDodged, hopX, hopY);
}

}  // namespace rm
