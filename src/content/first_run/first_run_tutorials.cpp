/*
 * Builds the first run's three tutorials as templates and hands them out as one list. Each builder
 * puts a tutorial component on its root, ties it to the first run's scene, then adds its steps as
 * child objects and fills in what they work with. Target ids shared with the scene tell the steps
 * which objects to drive. The intro and bag tutorials keep their component's own settings for
 * starting on scene load and on a tutorial's completion; the end tutorial turns both off and
 * listens for a run event.
 */
#include "content/first_run/first_run_tutorials.h"

#include <string>

#include "content/fight/enemy_templates.h"
#include "content/first_run/first_run_balance.h"
#include "content/first_run/first_run_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/run_screens.h"
#include "content/gameplay/run_variables.h"
#include "content/gameplay/stage_over_screen.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/channels/game_event.h"
#include "meta/tutorials/steps/tutorial_step_component_bag_drag.h"
#include "meta/tutorials/steps/tutorial_step_component_first_play_end_run.h"
#include "meta/tutorials/steps/tutorial_step_component_first_play_intro.h"
#include "meta/tutorials/steps/tutorial_step_component_first_play_touch_animation.h"
#include "meta/tutorials/tutorial_component.h"
#include "meta/tutorials/tutorial_component_bag_intro.h"

namespace rm {
namespace {

/// The hand sits a little below the home button's centre, so that the words on it stay readable.
constexpr Vec2 homeHandOffset{60, -70};

/// A first-run tutorial wakes with the first run's scene and starts from the triggers a run can raise.
void WakeWithTheFirstRun(TutorialComponent& tutorial, const char* id) {
    tutorial.TutorialId = id;
    tutorial.sceneName = firstRunSceneName;
    tutorial.tryStartOnNewItem = false;
    tutorial.tryStartOnItemQuantityChanged = false;
    tutorial.tryStartOnRouteChanged = false;
}

template <class Step>
Step& AddStep(Builder root, TutorialComponent& tutorial, const char* id) {
    // The id names both the child object and the step. Steps join the list in the order of the
    // calls, so "opening" stands before "swipe" and "pack" before "merge".
    auto& step = root.Child(id).Add<Step>();
    step.tutorialStepId = id;
    tutorial.steps.emplace_back(step);
    return step;
}

void BuildIntro(Builder root) {
    auto& tutorial = root.Add<TutorialComponent>();
    WakeWithTheFirstRun(tutorial, FirstRunTutorials::intro);

    auto& opening = AddStep<TutorialStepComponentFirstPlayIntro>(root, tutorial, "opening");
    opening.useHighlighter = false;
    opening.contentId = FirstRunTargets::content;
    opening.stageIntroId = FirstRunTargets::stageIntro;
    opening.backgroundImageId = FirstRunTargets::background;
    opening.hordeId = FirstRunTargets::horde;
    opening.gameplayInterfaceId = runInterfaceTarget;
    // Both screen heights are handed over by address, so the step can read the value of the moment
    // rather than one fixed while the tutorial is built.
    opening.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    opening.bottomScreenHeightWorldUnit = &RunValues().bottomScreenHeightWorldUnit;
    opening.hordeSound = &AudioCueSO::Named("horde_groan");
    opening.defaultHeadSprite = &Sprite::Get("actors/hero#head");
    // The same event the scene's own listener answers by switching the opening object off, so the
    // mist and banner stay up until it is raised.
    opening.OnCompleteSequence = &FirstRunIntroOver();
    // The first call to Get loads the balance file, so a bad field can fail right here.
    const FirstRunBalance& tuning = FirstRunBalance::Get();
    opening.bgHangDuration = tuning.mistHangSeconds;
    opening.bgFadeDuration = tuning.mistFadeSeconds;
    opening.movementSeconds = tuning.movementSeconds;
    opening.heroStartBelowTop = tuning.heroStartBelowTop;
    opening.hordeEndBelowScreen = tuning.hordeEndBelowScreen;

    auto& swipe = AddStep<TutorialStepComponentFirstPlayTouchAnimation>(root, tutorial, "swipe");
    swipe.useHighlighter = false;
    // The canvas id belongs to the lesson's root, whose Canvas is built disabled; the hand id
    // belongs to the box inside it that carries the Animator.
    swipe.tutorialCanvasId = FirstRunTargets::swipeCanvas;
    swipe.handAnimatorId = FirstRunTargets::swipeHand;
    swipe.gameplayInterfaceId = runInterfaceTarget;
}

void BuildBag(Builder root) {
    auto& tutorial = root.Add<TutorialComponentBagIntro>();
    WakeWithTheFirstRun(tutorial, FirstRunTutorials::bag);
    // Both lessons share one target, and so one hand and one label; they differ in the kind of
    // drag and in the words. The scene builds that label empty.
    const auto lesson = [&](const char* id, TutorialStepComponentBagDrag::Lesson kind, const char* text) {
        auto& step = AddStep<TutorialStepComponentBagDrag>(root, tutorial, id);
        step.useHighlighter = false;
        step.lesson = kind;
        step.lessonId = FirstRunTargets::bagLesson;
        step.textKey = text;
    };
    lesson("pack", TutorialStepComponentBagDrag::Lesson::PackItem, "sys_tutorial_bag_place");
    lesson("merge", TutorialStepComponentBagDrag::Lesson::MergeTwins, "sys_tutorial_bag_merge");
}

void BuildEnd(Builder root) {
    auto& tutorial = root.Add<TutorialComponent>();
    WakeWithTheFirstRun(tutorial, FirstRunTutorials::end);
    // It starts as the run's end is reckoned, and on nothing else: earlier there is no way home to point at.
    tutorial.tryStartOnSceneLoad = false;
    tutorial.tryStartOnTutorialComplete = false;
    auto& answers = root.Add<EventListenerComponent>();
    EventListener& ended = answers.eventListeners.emplace_back();
    // With all five tryStart flags set to false, this listener is the start that this builder
    // gives the tutorial.
    ended.event = &RunEvents().finishedCalculatingEndRun;
    ended.response.Wire(&tutorial, &TutorialComponent::TryStartTutorial);

    auto& home = AddStep<TutorialStepComponentFirstPlayEndRun>(root, tutorial, "home");
    home.objectToHighlightId = stageOverHomeTarget;
    home.highlighterConfig.type = HighlightItemUI::HighlightItemType::BUTTON;
    home.highlighterConfig.handOffset = homeHandOffset;
}

struct Templates {
    Template intro{"first run intro tutorial", BuildIntro, std::string(FirstRunTutorials::intro)};
    Template bag{"first run bag tutorial", BuildBag, std::string(FirstRunTutorials::bag)};
    Template end{"first run end tutorial", BuildEnd, std::string(FirstRunTutorials::end)};
    // Points at the members above, so a copy of this struct would still list the templates of the
    // one it was copied from.
    std::vector<const Template*> all{&intro, &bag, &end};
};

}  // namespace

const std::vector<const Template*>& FirstRunTutorialTemplates() {
    return Immortal<Templates>().all;
}

}  // namespace rm
