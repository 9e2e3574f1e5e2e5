/*
 * Builds the skill gate's template: a framed screen, an icon, a title and two bursts as children
 * of one root. `SkillSelectionGate` on the root gets pointers to these parts together with a
 * positive and a negative variant of sprite, text gradient, burst and sound. The look can
 * therefore follow the skill without the parts being built again.
 */
#include "content/gameplay/skill_gate_content.h"

#include "content/fight/fight_effects.h"
#include "content/fight/fight_layers.h"
#include "content/gameplay/hero_content.h"
#include "content/kit/palette.h"
#include "content/shared_assets.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "foundation/audio/audio_cue_so.h"
#include "run/skills/skill_selection_gate.h"

namespace rm {
namespace {

/// Behind the hero who walks through it, in front of the road.
constexpr int screenOrder = 5;
constexpr Vec2 iconAt{0, 1.5f};
constexpr float iconScale = 1.6f;
constexpr Vec2 titleAt{0, 3.6f};
constexpr Vec2 titleBox{3.2f, 0.8f};
constexpr float titleSize = 0.55f;
constexpr float titleOutline = 0.08f;
/// The hero's body is searched for across the gate's width, a step deep, down to the figures' plane.
constexpr Vec3 walkThrough{1.3f, 0.4f, 2.5f};
/// Each title pales from white at its top to its gate's tint at its bottom.
constexpr Color benefitText = Color::Hex(0xa8dcff);
constexpr Color penaltyText = Color::Hex(0xffb3ba);

void BuildSkillGate(Builder root) {
    auto& gate = root.Add<SkillSelectionGate>();
    // Half measures: 1.3 to each side of the centre makes the searched box 2.6 wide.
    gate.halfExtents = walkThrough;
    // The mask holds the hero's layer alone, so enemies and other bodies do not count as walking
    // through.
    gate.playerLayerMask = LayerMask::Of({FightLayers::hero});
    gate.positiveSprite = &Sprite::Get("props/gate_positive");
    gate.negativeSprite = &Sprite::Get("props/gate_negative");

    auto& screen = root.Child("screen").Add<SpriteRenderer>();
    // A starting picture only; the gate holds this renderer and both sprites, so it can swap them.
    screen.sprite = gate.positiveSprite;
    screen.sortingOrder = screenOrder;
    gate.screenSpriteRenderer = &screen;
    auto& icon = root.Child("icon").At(iconAt.x, iconAt.y).Scale(iconScale).Add<SpriteRenderer>();
    // Screen, icon and title draw at 5, 6 and 7, so the frame never covers what it holds. Keep the
    // offsets when changing `screenOrder`.
    icon.sortingOrder = screenOrder + 1;
    gate.itemSpriteRenderer = &icon;

    auto& title = root.Child("title").At(titleAt.x, titleAt.y).Add<WorldText>();
    title.style.fontSize = titleSize;
    title.style.weight = FontWeight::Black;
    title.style.outlineWidth = titleOutline;
    title.style.outlineColor = kit::Palette::ink;
    title.size = titleBox;
    title.sortingOrder = screenOrder + 2;
    gate.nameText = &title;
    gate.positiveTextGradient = {.top = Color::White(), .bottom = benefitText};
    gate.negativeTextGradient = {.top = Color::White(), .bottom = penaltyText};

    // Both bursts sit at the icon's height, 1.5 above the root, in the middle of the gate.
    gate.positiveGateStayFX = &BuildHealGlow(root.Child("benefit_burst").At(0, iconAt.y));
    gate.negativeGateStayFX = &BuildDeathPuff(root.Child("penalty_burst").At(0, iconAt.y));
    gate.statUpAudio = &AudioCueSO::Named("luck_win");
    gate.gunUpgradeAudio = &AudioCueSO::Named("gun_reload");
    gate.statDownAudio = &AudioCueSO::Named("luck_bad");
    gate.attackStatTypeSO = Hero().attack;
    gate.playerStatContainer = &Assets().heroStats;
}

}  // namespace

const Template& SkillGateTemplate() {
    static const Template gate("skill_gate", BuildSkillGate);
    return gate;
}

}  // namespace rm
