#include "runui/hud/combat_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/damage/i_damage_strategy.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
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
/// How far past its end an out-back ease of `criticalOvershoot` swings, in parts of the way: a critical number swells
/// this much past its burst scale before it settles.
constexpr float criticalSwing = 0.25f;
constexpr float criticalPeakScale = 1 + (criticalBurstScale - 1) * (1 + criticalSwing);
constexpr float fadeScale = 1.75f;

constexpr float riseSeconds = 0.4f;
constexpr float riseScale = 1.5f;
constexpr float riseHoldSeconds = 0.1f;
constexpr float shrinkSeconds = 0.2f;

/// How wide a character of a number stands, in parts of the font size: enough for the widest digits in black.
constexpr float characterWidth = 0.62f;
/// The room kept between a number at its largest and the edge of the view, in world units.
constexpr float edgeGap = 0.1f;
/// The band along the view's top that the fight's heads-up display covers, its pause button and the wave's bar: a
/// number struck on an enemy just come on stands below it rather than over it.
constexpr float hudBand = 1.2f;

/// Where a hop that would end at `world` ends instead, so that a number `size` wide and tall at its largest stays
/// whole in view: moved in from the sides and down from under the heads-up display, where the hero's enemies come on.
Vec3 KeptInView(Vec3 world, Vec2 size) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return world;
    const Rect view = camera->ViewRect();
    const float left = view.min.x + size.x / 2 + edgeGap;
    const float right = view.max.x - size.x / 2 - edgeGap;
    if (left <= right) world.x = std::clamp(world.x, left, right);
    world.y = std::min(world.y, view.max.y - hudBand - size.y / 2 - edgeGap);
    return world;
}

/// Where a text bursts to is decoration: it draws from a generator of its own, so that it leaves a replay's chance
/// alone.
RandomGenerator& BurstChance() {
    static RandomGenerator generator;
    return generator;
}

/// The hop's ranges are cut into lanes across and rows down, and the numbers take the six places in turn, so that
/// the quick hits on one target stand apart rather than on top of one another, as far as the ranges allow: a place
/// comes round again only after five more hits, by when its number has all but faded. Each number keeps within the
/// ranges its target gives, which a target struck often, such as a boss, makes wide enough for them to stand apart.
constexpr int hopLanes = 3;
constexpr int hopRows = 2;
constexpr float laneJitter = 0.25f;
/// Kept between two numbers side by side, at their largest, however they are jittered.
constexpr float laneGap = 0.25f;

/// Where in `range`, cut into `count` equal parts, the part `part` lies, and the point within it that `chance` picks:
/// near its middle, by no more than the part's room to spare beside a number `size` long and a gap.
float PlaceWithin(RandomGenerator& chance, MinMaxRange range, int count, int part, float size) {
    if (range.max <= range.min) return range.min;
    const float length = (range.max - range.min) / static_cast<float>(count);
    const float centre = range.min + length * (static_cast<float>(part) + 0.5f);
    const float slack = std::min(length * laneJitter, std::max((length - size - laneGap) / 2, 0.0f));
    return centre + chance.Float(-1, 1) * slack;
}

/// The next place's hop: across in its lane, and up in its row, the first row the higher.
Vec2 NextHop(RandomGenerator& chance, MinMaxRange across, MinMaxRange up, Vec2 number) {
    static int lastPlace = 0;
    lastPlace = (lastPlace + 1) % (hopLanes * hopRows);
    // Lanes and rows both step on each hit, so that two quick hits in neighbouring lanes stand in different rows;
    // as three and two share no factor, the six places all come round.
    const int lane = lastPlace % hopLanes;
    const int row = hopRows - 1 - lastPlace % hopRows;
    return {PlaceWithin(chance, across, hopLanes, lane, number.x), PlaceWithin(chance, up, hopRows, row, number.y)};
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
    const float largest = isCritical ? criticalPeakScale : std::max(burstScale, fadeScale);
    const float fontSize = textMesh->style.fontSize * largest;
    const Vec2 extent(static_cast<float>(textMesh->Content().size()) * characterWidth * fontSize, fontSize);
    const Vec3 hop(NextHop(chance, randomizeMinMaxX, randomizeMinMaxY, extent), 0);
    const Vec3 offset = KeptInView(text.Position() + hop, extent) - text.Position();
    Tween move = Tween::MoveLocal(text, text.LocalPosition() + offset, burstSeconds);
    Tween swell = Tween::Scale(text, isCritical ? criticalBurstScale : burstScale, burstSeconds);
    // A critical number swells past its size and settles, yet hops straight to its place: a hop that swung past
    // it would carry a number kept whole at the screen's edge out over it.
    if (isCritical) {
        move.SetEase(Ease::OutCubic);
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
