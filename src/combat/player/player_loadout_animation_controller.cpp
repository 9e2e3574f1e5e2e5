/*
 * Collects the avatar's animated parts at the end of a frame, gives the character's animator
 * controller to those that need it, and passes stop, resume, turn and idle requests on to each
 * part.
 */
#include "combat/player/player_loadout_animation_controller.h"

#include "combat/player/player_loadout_animation.h"
#include "engine/routine/wait.h"

namespace rm {

Routine PlayerLoadoutAnimationController::CollectParts() {
    // Parts attached during the rest of this frame are still found.
    co_await EndOfFrame();
    animators = Object().FindAllInChildren<PlayerLoadoutAnimation>();
    collected = true;
    // Done before idling, because `PlayIdle` does nothing on a part without an animator or an idle
    // state.
    UpdateAnimatorControllers();
    if (shouldStartIdling) PlayAnimationIdle();
}

void PlayerLoadoutAnimationController::UpdateAnimatorControllers() const {
    using Part = PlayerLoadoutAnimation::AnimationPart;
    for (const Ref<PlayerLoadoutAnimation>& part : animators) {
        // The vehicle keeps its own controller.
        if (part && part->GetAnimationPart() != Part::VEHICLE) part->SetAnimatorController(characterAnimator);
    }
}

void PlayerLoadoutAnimationController::StopAllAnimations() const {
    for (const Ref<PlayerLoadoutAnimation>& part : animators) {
        if (part) part->ToggleEnable(false);
    }
}

void PlayerLoadoutAnimationController::ResumeAllAnimations() const {
    for (const Ref<PlayerLoadoutAnimation>& part : animators) {
        if (part) part->ToggleEnable(true);
    }
}

// An amount of 0 holds the middle of the turn clip.
void PlayerLoadoutAnimationController::PlayAnimationTurn(float amount) const {
    for (const Ref<PlayerLoadoutAnimation>& part : animators) {
        if (part) part->PlayTurn(amount);
    }
}

// Also ends a held turn, by setting the speed back to 1.
void PlayerLoadoutAnimationController::PlayAnimationIdle() const {
    for (const Ref<PlayerLoadoutAnimation>& part : animators) {
        if (part) part->PlayIdle();
    }
}

}  // namespace rm
