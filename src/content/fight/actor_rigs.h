#pragma once

#include <span>
#include <string_view>

#include "engine/scene/builder.h"

namespace rm {

class Animator;
class AnimatorController;
class BlinkVisuals;

/// The figures of a fight, each drawn from one character file and moved by its own clips.
enum class Actor { Hero, Zombie, Spitter, Brute, MoorKing };

/// One state of an actor's animator: the name the fight's code plays it by, and the clip it shows.
struct ActorState {
    std::string_view name;
    std::string_view clip;
};

/// What an actor is made of: its art, its states (the first is where it starts), and how tall it stands beside
/// the hero, so that a zombie reads as his size, the elite half as big again and the boss about twice.
struct ActorLook {
    std::string_view art;
    std::span<const ActorState> states;
    float scale = 1;
};

const ActorLook& LookOf(Actor actor);

/// The states of an actor's animator, built once and shared by every figure of that kind. The enemies' walks go
/// over to "Attack" while the bool "isAttacking" holds; the hero's one-shots go back to his battle pose.
const AnimatorController& ControllerOf(Actor actor);

/// The object under an actor's root that holds its parts and its animator.
constexpr std::string_view figureName = "figure";

/// The hit flash of a figure built from a character file: every part flashes when struck but the shadow, which is
/// the ground's.
BlinkVisuals& AddBlink(Builder figure);

/// Builds the actor's figure on a child of `root`, sized by its look, with an animator there playing its first
/// state and the hit flash of its parts; the hero's figure also carries his `Character`. The code that drives the
/// actor moves and mirrors `root`; the clips move only the figure's parts.
Animator& BuildActor(Builder root, Actor actor);

}  // namespace rm
