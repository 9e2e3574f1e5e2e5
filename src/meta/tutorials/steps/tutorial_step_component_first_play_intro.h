#pragma once

#include <string>

#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

class AudioCueSO;
class Canvas;
class FloatVariable;
class GameEvent;
class Image;
class SceneObject;
class Sprite;
class StageIntroUI;

/// The first run's opening. When its tutorial wakes, the swipe is held back, the hiker is put high on the road and
/// the horde is stood at his heels. When the step starts, the run's interface goes; the mist and the day's banner hang
/// over the road for `bgHangDuration`, the horde groans, and the mist fades over `bgFadeDuration` while the hiker
/// settles at his place and the horde falls behind off the bottom of the screen, both over `movementSeconds`. Then the
/// mist and the horde go, the hiker wears his own head again, the road scrolls at its own speed, `OnCompleteSequence`
/// is raised and the step completes.
///
/// The opening plays once. A scene change cuts a playing opening short, and it begins again at the next start; once
/// it has run to its end, a later wake (the scene loaded again while the swipe lesson waits) stages nothing.
///
/// The step's start does not call the base's, which would hand the input back: nothing can be pressed from the
/// moment the step starts until it completes. Its objects live in the first run's scene and are found by their
/// target ids when the tutorial wakes; one that is missing is skipped.
class TutorialStepComponentFirstPlayIntro final : public TutorialStepComponent {
public:
    /// How far below the hiker the horde stands as the opening begins, in world units.
    static constexpr float HORDE_DISTANCE_FROM_PLAYER = -11;

    std::string contentId;
    std::string stageIntroId;
    std::string backgroundImageId;
    std::string hordeId;
    /// The canvas of the run's whole interface, out of sight for the opening.
    std::string gameplayInterfaceId;
    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<FloatVariable> bottomScreenHeightWorldUnit;
    float bgHangDuration = 3;
    float bgFadeDuration = 2;
    float movementSeconds = 4;
    /// How far below the screen's top edge the hiker starts, in world units.
    float heroStartBelowTop = 4;
    /// How far below the screen's bottom edge the horde ends, out of sight.
    float hordeEndBelowScreen = 10;
    Ref<AudioCueSO> hordeSound;
    const Sprite* defaultHeadSprite = nullptr;
    Ref<GameEvent> OnCompleteSequence;

    void Initialize(const std::string& id, const TutorialStep& step) override;
    void OnStartStep() override;

private:
    void PlayHordeSound() const;
    /// The hiker's body to a height, as the physics will keep it.
    void MoveHeroTo(float y) const;
    float HeroHeight() const;
    void EndSequence();

    Ref<SceneObject> content;
    Ref<StageIntroUI> stageIntro;
    Ref<Image> background;
    Ref<SceneObject> horde;
    Ref<Canvas> gameplayInterface;
    /// The opening has run to its end: the road is the hiker's, and a later load of the scene must not stage it again.
    bool playedOut = false;
};

}  // namespace rm
