/*
 * Turns a look, which names the art, scale and animation states of an actor, into a scene object
 * with a sprite rig, an animator and blink visuals. Enemy looks are made from balance data and the
 * state table of their family, while the hero's is written out here. `BuildActor` puts the parts
 * together in a fixed order, as the later ones search the rig for its sprites. Looks and
 * controllers are made on first use and kept for the whole process, so actors of one look share
 * them by address.
 */
#include "content/fight/actor_rigs.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>

#include <fmt/format.h>

#include "combat/enemies/blink_visuals.h"
#include "combat/player/character.h"
#include "content/fight/enemy_balance.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "engine/scene/scene_object.h"

namespace rm {
namespace {

// The animator flag that takes an enemy from a walk state into its attack; the hero's controller
// has no such flag.
constexpr std::string_view attacking = "isAttacking";
constexpr std::string_view attackState = "Attack";
constexpr std::string_view battleState = "C00_Battle";
constexpr std::string_view deathState = "Death";

// Hero states that return to the battle state by themselves at their end. The others get no
// transition and last until another state is played.
constexpr std::array heroOneShots{std::string_view("Shoot"), std::string_view("Reload"), std::string_view("Hit"),
                                  std::string_view("Revive")};

/// The states each family's code plays, and the ending of the kind's clip that each shows.
struct FamilyState {
    std::string_view name;
    std::string_view clip;
};
constexpr std::array commonStates{
    FamilyState{"ZombieCutout_WalkCycle_Front", "walk"},
    FamilyState{"ZombieCutout_WalkCycle_Side", "walk_side"},
    FamilyState{attackState, "attack"},
    FamilyState{deathState, "death"},
};
constexpr std::array eliteStates{
    FamilyState{"octosniper_walkCYCLE", "walk"},
    FamilyState{attackState, "attack"},
    FamilyState{deathState, "death"},
};
// "Death" is the wave boss's fall, which spills his loot and hides him at its end.
constexpr std::array waveBossStates{
    FamilyState{"MoveCycle", "walk"},
    FamilyState{attackState, "attack"},
    FamilyState{deathState, "death"},
};

// At 100 file units to a world unit the hero would stand a sixth of a phone's width; a little larger, he reads as
// the mock-up draws him.
constexpr float heroScale = 1.25f;

// A family without a table gets an empty span, and so a look without states.
std::span<const FamilyState> StatesOf(EnemyFamily family) {
    switch (family) {
        case EnemyFamily::Common: return commonStates;
        case EnemyFamily::Elite: return eliteStates;
        case EnemyFamily::WaveBoss: return waveBossStates;
    }
    return {};
}

ActorLook MakeLook(const EnemyBalance& enemy) {
    ActorLook look{.art = enemy.art, .scale = enemy.scale};
    for (const FamilyState& state : StatesOf(enemy.family)) {
        // For clips named "boss", the state "MoveCycle" shows the clip "boss_walk".
        look.states.push_back({std::string(state.name), fmt::format("{}_{}", enemy.clips, state.clip)});
    }
    return look;
}

// Whatever is neither attack nor death counts as a walk, so a new state in a family's table also
// gets the transition into the attack.
bool IsWalk(std::string_view state) {
    return state != attackState && state != deathState;
}

AnimatorController BuildController(const ActorLook& look) {
    AnimatorController built;
    if (!look.isHero) built.AddBool(std::string(attacking));
    for (const ActorState& state : look.states) {
        AnimatorState& added = built.AddState(state.name, AnimationClip::Load(state.clip));
        if (look.isHero) {
            if (std::ranges::find(heroOneShots, state.name) != heroOneShots.end()) {
                added.AddTransition(std::string(battleState)).AtEnd();
            }
        } else if (IsWalk(state.name)) {
            // Walk states alone get a transition. None leads out of "Attack" or "Death" in this
            // controller, so clearing the flag does not by itself bring the walk back.
            added.AddTransition(std::string(attackState)).WhenTrue(std::string(attacking));
        }
    }
    return built;
}

/// Points the hero's character at the parts that the fight's code aims, kicks and dresses.
void AddCharacter(Builder figure, Animator& animator, BlinkVisuals& blink) {
    // The paths below must match the nodes of the hero's rig, which has to be built already: the
    // renderers are fetched straight through the nodes found.
    const SceneObject& parts = figure.Object();
    auto& character = figure.Add<Character>();
    character.anim = &animator;
    character.blinkVisuals = &blink;
    character.headSpriteRenderer = &parts.FindChild("body/head")->Get<SpriteRenderer>();
    character.gunSpriteRenderer = &parts.FindChild("body/arm_right/gun")->Get<SpriteRenderer>();
    character.armGroupTransform = parts.FindChild("body/arm_right");
    character.shoulderLeftTransform = parts.FindChild("body/arm_left");
    // The gun's node serves twice, as the sprite to dress and as the part that recoils; the muzzle
    // hangs below it and moves along.
    character.recoilTargetTransform = parts.FindChild("body/arm_right/gun");
    character.gunTipTransform = parts.FindChild("body/arm_right/gun/muzzle");
}

}  // namespace

const ActorLook& HeroLook() {
    // The state names are those the fight's code plays.
    static const ActorLook look{.art = "actors/hero",
                                .states = {{"C00_Idle", "hero_idle"},
                                           {"C00_Walking", "hero_walk"},
                                           {std::string(battleState), "hero_battle"},
                                           {"C00_Sleep", "hero_sleep"},
                                           {"Shoot", "hero_shoot"},
                                           {"Reload", "hero_reload"},
                                           {"Hit", "hero_hit"},
                                           {"Revive", "hero_revive"}},
                                .scale = heroScale,
                                .isHero = true};
    return look;
}

const ActorLook& LookOf(const EnemyBalance& enemy) {
    // Node-based, so that a look stays where it is as others are made.
    static std::map<std::string, ActorLook, std::less<>> looks;
    // The name alone is the key: the first balance entry seen under a name settles its look, and
    // later calls with that name ignore art, scale and clips.
    const auto found = looks.find(enemy.name);
    if (found != looks.end()) return found->second;
    return looks.emplace(enemy.name, MakeLook(enemy)).first->second;
}

const ActorLook& EnemyLook(std::string_view kind) {
    return LookOf(FightBalance::Get().Of(kind));
}

const AnimatorController& ControllerOf(const ActorLook& look) {
    // Keyed by the look's address, not its content, so a look passed in must stay in place for the
    // whole process, as those of `HeroLook` and `LookOf` do. The map's nodes do not move either,
    // which keeps the pointers held by animators valid.
    static std::map<const ActorLook*, AnimatorController> controllers;
    const auto found = controllers.find(&look);
    if (found != controllers.end()) return found->second;
    return controllers.emplace(&look, BuildController(look)).first->second;
}

BlinkVisuals& AddBlink(Builder figure) {
    auto& blink = figure.Add<BlinkVisuals>();
    // Inactive parts are included, so that one switched on later blinks with the rest.
    for (const Ref<SpriteRenderer>& part : figure.Object().FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        // The shadow is left out, so it keeps its look while the body blinks.
        if (part->Object().name != "shadow") blink.spriteParts.push_back(part);
    }
    return blink;
}

Animator& BuildActor(Builder root, const ActorLook& look) {
    // Its own object, so that the code may mirror `root` without undoing the size.
    const Builder figure = root.Child(std::string(figureName)).Scale(look.scale);
    // Must precede `AddBlink` and `AddCharacter`, which look among the children made here.
    BuildSpriteRig(figure, look.art);
    auto& animator = figure.Add<Animator>();
    animator.controller = &ControllerOf(look);
    BlinkVisuals& blink = AddBlink(figure);
    if (look.isHero) AddCharacter(figure, animator, blink);
    return animator;
}

}  // namespace rm
