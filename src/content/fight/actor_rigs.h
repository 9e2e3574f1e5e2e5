#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/builder.h"

namespace rm {

class Animator;
class AnimatorController;
class BlinkVisuals;
struct EnemyBalance;

/// One state of an actor's animator: the name the fight's code plays it by, and the clip it shows.
struct ActorState {
    std::string name;
    std::string clip;
};

/// The figures of a fight, each drawn from one character file and moved by its own clips: the hero, and each kind
/// of enemy of the balance file. A look is made once and lasts the process.
struct ActorLook {
    std::string art;
    /// The first is where it starts.
    std::vector<ActorState> states;
    /// How tall it stands beside the hero.
    float scale = 1;
    bool isHero = false;
};

const ActorLook& HeroLook();
/// The figure of an enemy kind: the states its family's code plays, each showing the kind's own clip.
const ActorLook& LookOf(const EnemyBalance& enemy);
/// The figure of the balance file's kind of that name, such as "zombie"; throws when the file has none.
const ActorLook& EnemyLook(std::string_view kind);

/// The states of an actor's animator, built once and shared by every figure of that look. The enemies' walks go
/// over to "Attack" while the bool "isAttacking" holds; the hero's one-shots go back to his battle pose.
const AnimatorController& ControllerOf(const ActorLook& look);

/// The object under an actor's root that holds its parts and its animator.
constexpr std::string_view figureName = "figure";

/// The hit flash of a figure built from a character file: every part flashes when struck but the shadow, which is
/// the ground's.
BlinkVisuals& AddBlink(Builder figure);

/// Builds the actor's figure on a child of `root`, sized by its look, with an animator there playing its first
/// state and the hit flash of its parts; the hero's figure also carries his `Character`. The code that drives the
/// actor moves and mirrors `root`; the clips move only the figure's parts.
Animator& BuildActor(Builder root, const ActorLook& look);

}  // namespace rm
