#include "content/fight/actor_rigs.h"

#include <algorithm>
#include <array>
#include <string>

#include "combat/enemies/blink_visuals.h"
#include "combat/helpers/character.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "engine/scene/scene_object.h"

namespace rm {
namespace {

constexpr std::string_view attacking = "isAttacking";
constexpr std::string_view attackState = "Attack";
constexpr std::string_view battleState = "C00_Battle";

// The state names are those the fight's code plays.
constexpr std::array heroStates{
    ActorState{"C00_Idle", "hero_idle"},    ActorState{"C00_Walking", "hero_walk"},
    ActorState{battleState, "hero_battle"}, ActorState{"C00_Sleep", "hero_sleep"},
    ActorState{"Shoot", "hero_shoot"},      ActorState{"Reload", "hero_reload"},
    ActorState{"Hit", "hero_hit"},          ActorState{"Revive", "hero_revive"},
};
constexpr std::array heroOneShots{std::string_view("Shoot"), std::string_view("Reload"), std::string_view("Hit"),
                                  std::string_view("Revive")};
constexpr std::array zombieStates{
    ActorState{"ZombieCutout_WalkCycle_Front", "zombie_walk"},
    ActorState{"ZombieCutout_WalkCycle_Side", "zombie_walk_side"},
    ActorState{attackState, "zombie_attack"},
    ActorState{"Death", "zombie_death"},
};
constexpr std::array spitterStates{
    ActorState{"ZombieCutout_WalkCycle_Front", "spitter_walk"},
    ActorState{"ZombieCutout_WalkCycle_Side", "spitter_walk_side"},
    ActorState{attackState, "spitter_attack"},
    ActorState{"Death", "spitter_death"},
};
constexpr std::array bruteStates{
    ActorState{"octosniper_walkCYCLE", "brute_walk"},
    ActorState{attackState, "brute_attack"},
    ActorState{"Death", "brute_death"},
};
// "Death" is the wave boss's fall; "Defeat" the same king beaten in his own arena, carried off as it plays.
constexpr std::array moorKingStates{
    ActorState{"MoveCycle", "moor_king_walk"},
    ActorState{attackState, "moor_king_attack"},
    ActorState{"Death", "moor_king_death"},
    ActorState{"Defeat", "moor_king_defeat"},
};

// At 100 file units to a world unit the hero would stand a sixth of a phone's width; a little larger, he reads as
// the mock-up draws him. Against his art a zombie stands about as tall as he does, the brute half as big again and
// the king about twice.
constexpr float heroScale = 1.25f;
constexpr float bruteScale = 1.5f;
constexpr float moorKingScale = 1.1f;

const std::array<ActorLook, 5> looks{{
    {"actors/hero", heroStates, heroScale},
    {"actors/zombie", zombieStates, heroScale},
    {"actors/spitter", spitterStates, heroScale},
    {"actors/brute", bruteStates, bruteScale},
    {"actors/moor_king", moorKingStates, moorKingScale},
}};

bool IsWalk(std::string_view state) {
    return state != attackState && state != "Death" && state != "Defeat";
}

AnimatorController BuildController(Actor actor) {
    AnimatorController built;
    if (actor != Actor::Hero) built.AddBool(std::string(attacking));
    for (const ActorState& state : LookOf(actor).states) {
        AnimatorState& added = built.AddState(std::string(state.name), AnimationClip::Load(state.clip));
        if (actor == Actor::Hero) {
            if (std::ranges::find(heroOneShots, state.name) != heroOneShots.end()) {
                added.AddTransition(std::string(battleState)).AtEnd();
            }
        } else if (IsWalk(state.name)) {
            added.AddTransition(std::string(attackState)).WhenTrue(std::string(attacking));
        }
    }
    return built;
}

/// Points the hero's character at the parts that the fight's code aims, kicks and dresses.
void AddCharacter(Builder figure, Animator& animator, BlinkVisuals& blink) {
    const SceneObject& parts = figure.Object();
    auto& character = figure.Add<Character>();
    character.anim = &animator;
    character.blinkVisuals = &blink;
    character.headSpriteRenderer = &parts.FindChild("body/head")->Get<SpriteRenderer>();
    character.gunSpriteRenderer = &parts.FindChild("body/arm_right/gun")->Get<SpriteRenderer>();
    character.armGroupTransform = parts.FindChild("body/arm_right");
    character.shoulderLeftTransform = parts.FindChild("body/arm_left");
    character.recoilTargetTransform = parts.FindChild("body/arm_right/gun");
    character.gunTipTransform = parts.FindChild("body/arm_right/gun/muzzle");
}

}  // namespace

const ActorLook& LookOf(Actor actor) {
    return looks.at(static_cast<std::size_t>(actor));
}

const AnimatorController& ControllerOf(Actor actor) {
    static const std::array<AnimatorController, looks.size()> controllers{
        BuildController(Actor::Hero),  BuildController(Actor::Zombie),   BuildController(Actor::Spitter),
        BuildController(Actor::Brute), BuildController(Actor::MoorKing),
    };
    return controllers.at(static_cast<std::size_t>(actor));
}

BlinkVisuals& AddBlink(Builder figure) {
    auto& blink = figure.Add<BlinkVisuals>();
    for (const Ref<SpriteRenderer>& part : figure.Object().FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (part->Object().name != "shadow") blink.spriteParts.push_back(part);
    }
    return blink;
}

Animator& BuildActor(Builder root, Actor actor) {
    const ActorLook& look = LookOf(actor);
    // Its own object, so that the code may mirror `root` without undoing the size.
    const Builder figure = root.Child(std::string(figureName)).Scale(look.scale);
    BuildSpriteRig(figure, look.art);
    auto& animator = figure.Add<Animator>();
    animator.controller = &ControllerOf(actor);
    BlinkVisuals& blink = AddBlink(figure);
    if (actor == Actor::Hero) AddCharacter(figure, animator, blink);
    return animator;
}

}  // namespace rm
