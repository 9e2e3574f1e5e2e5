#include "combat/player/player_loadout_animation.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace rm {

void PlayerLoadoutAnimation::OnCreated() {
    anim = Object().Find<Animator>();
}

void PlayerLoadoutAnimation::SetAnimatorController(const AnimatorController* controller) {
    if (!anim) anim = Object().Add<Animator>();
    anim->controller = controller;
}

void PlayerLoadoutAnimation::ToggleEnable(bool enabled) const {
    if (anim) anim->SetEnabled(enabled);
}

void PlayerLoadoutAnimation::PlayTurn(float amount) const {
    if (!anim || !anim->HasState(turnState)) return;
    // The turn is a pose, not a motion: the clip stands still at the point the amount picks.
    anim->speed = 0;
    anim->Play(turnState, std::clamp((amount + 1) / 2, 0.0f, 1.0f));
}

void PlayerLoadoutAnimation::PlayIdle() const {
    if (!anim || !anim->HasState(idleState)) return;
    anim->speed = 1;
    anim->Play(idleState);
}

}  // namespace rm
