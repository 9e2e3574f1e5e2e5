#pragma once

#include <string>

#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

class Animator;
class Canvas;

/// The first run's swipe lesson. When the step starts, its canvas shows a hand swiping up and down over the road and
/// the swipe is let go; the step completes, bringing the run's interface back and putting the hand away, once the
/// player really swipes: a finger that touched down after the lesson began and has moved. A finger already held when
/// the lesson begins, a tap that does not move and a touch while the game is paused all leave the lesson waiting.
///
/// Like the opening, its start does not hand the input back: the run's buttons wait until the swipe is done. Its
/// canvas and hand live in the first run's scene and are found by their target ids when the tutorial wakes.
class TutorialStepComponentFirstPlayTouchAnimation final : public TutorialStepComponent {
public:
    static inline const std::string handState = "Hand_Control_SwerveY_open";
    /// How far the finger must travel, in world units, for the touch to count as a swipe.
    static constexpr float swipeDistance = 0.25f;

    std::string tutorialCanvasId;
    std::string handAnimatorId;
    /// The canvas of the run's whole interface, shown again once the player has swiped.
    std::string gameplayInterfaceId;

    void Initialize(const std::string& id, const TutorialStep& step) override;
    void OnStartStep() override;

private:
    void OnUpdate() override;

    Ref<Canvas> tutorialCanvas;
    Ref<Animator> handAnimator;
    Ref<Canvas> gameplayInterface;
};

}  // namespace rm
