#include "meta/tutorials/steps/tutorial_step_component_first_play_touch_animation.h"

#include <glm/geometric.hpp>

#include "combat/player/player_input_swerve.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"

namespace rm {
namespace {

template <class T>
Ref<T> ResolveOn(const std::string& id) {
    const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(id);
    return target ? target->Object().Find<T>() : nullptr;
}

bool IsSwiping() {
    if (PlayerInputSwerve::IsInputBlocked() || !PlayerInputSwerve::IsControlling()) return false;
    const Vec2 travel = PlayerInputSwerve::DragInputWorldPosition() - PlayerInputSwerve::DragStartWorldPosition();
    return glm::length(travel) >= TutorialStepComponentFirstPlayTouchAnimation::swipeDistance;
}

}  // namespace

void TutorialStepComponentFirstPlayTouchAnimation::Initialize(const std::string& id, const TutorialStep& step) {
    TutorialStepComponent::Initialize(id, step);
    tutorialCanvas = ResolveOn<Canvas>(tutorialCanvasId);
    handAnimator = ResolveOn<Animator>(handAnimatorId);
    gameplayInterface = ResolveOn<Canvas>(gameplayInterfaceId);
}

void TutorialStepComponentFirstPlayTouchAnimation::OnStartStep() {
    if (tutorialCanvas) tutorialCanvas->SetEnabled(true);
    // The hand is put away when a lesson ends; a lesson begun again shows it again.
    if (handAnimator) {
        handAnimator->Object().SetActive(true);
        handAnimator->Play(handState);
    }
    // Blocking first lets go of any finger held since before the lesson: only a swipe made for it counts.
    PlayerInputSwerve::BlockInput(true);
    PlayerInputSwerve::BlockInput(false);
}

void TutorialStepComponentFirstPlayTouchAnimation::OnUpdate() {
    if (!OnGoing || !IsSwiping()) return;
    if (gameplayInterface) gameplayInterface->SetEnabled(true);
    if (tutorialCanvas) tutorialCanvas->SetEnabled(false);
    if (handAnimator) handAnimator->Object().SetActive(false);
    CompleteStep();
}

}  // namespace rm
