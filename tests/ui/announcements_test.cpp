/*
 * Checks two announcement screens: one that ignores taps until its animation has ended, and one
 * that asks for an age with a slider. The first is pushed through the pop-up channel, so a
 * PopUpController owns it and time has to be run for it to animate. The second stands alone
 * without a controller; the test calls its methods directly and records its toasts and its
 * continue event in local vectors.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/custom_button_presets.h"
#include "support/engine_test.h"
#include "ui/announcements/age_neutral_action_screen.h"
#include "ui/announcements/stage_pop_up_screen.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

class AnnouncementsTest : public EngineTest {
protected:
    AnnouncementsTest() {
        Builder layer(SceneObject::Create("pop-ups"));
        // Changing the input lock without an instance of this logs an error, so the layer carries
        // one.
        layer.Add<EventSystemSingleton>();
        controller = &AddPopUpLayer(layer, popUps);
    }
    // The canvas stack and the action queue are both static, so whatever a test leaves in them
    // would carry over into the next.
    ~AnnouncementsTest() override {
        CanvasController::ClearAll();
        SequentialActionExecutor::ResetState();
    }

    PopUpChannelSO popUps{"pop-ups"};
    PopUpController* controller;
};

TEST_F(AnnouncementsTest, AStageUnlockedTakesNoTapUntilItsPictureHasUnlocked) {
    const Template stageUnlocked("stage_unlocked", [this](Builder root) {
        root.Stretch();
        auto& screen = root.Add<StageUnlockedPopUpScreen>();
        screen.canvas = &root.Add<Canvas>();
        screen.popUpChannelSO = &popUps;
        const Builder frame = root.Box("frame").Size({800, 600});
        screen.frameRect = &frame.Layout();
        screen.frameCanvasGroup = &frame.Add<CanvasGroup>();
        // Starting from 0 makes the later check for 1 prove that the screen itself fades the frame
        // in.
        screen.frameCanvasGroup->alpha = 0;
        screen.tapToContinueText = &frame.Box("tap").Add<Text>();
    });
    popUps.RequestPush(&stageUnlocked, StageUnlockedPopUpScreen::InfoParams{"stage_2"});
    auto& screen = controller->contentRoot->Children().back()->Get<StageUnlockedPopUpScreen>();
    // After one second the frame has arrived and is opaque while the picture is still unlocking.
    // With 0.6 more, 1.6 seconds in all, the animation is complete, so its end lies between the
    // two.
    RunFor(1);
    EXPECT_FLOAT_EQ(screen.frameRect->AnchoredPosition().y, StageUnlockedPopUpScreen::frameY);
    EXPECT_FLOAT_EQ(screen.frameCanvasGroup->alpha, 1);
    // This tap is swallowed, not kept for later: the screen is still open after the animation ends
    // and needs the second tap to close.
    screen.OnTouchBackground();
    EXPECT_EQ(controller->Count(), 1) << "the picture is still unlocking";
    RunFor(0.6);
    EXPECT_TRUE(screen.AnimationCompleted());
    screen.OnTouchBackground();
    EXPECT_EQ(controller->Count(), 0);
    // It asks the queue to go on, which says that nothing waits: no queue showed it here.
    ExpectError("MANUAL_COMPLETION");
}

TEST_F(AnnouncementsTest, TheAgeScreenWaitsForTheSliderToMove) {
    CustomButtonConfig green{"green"};
    ToastChannelSO toasts{"toasts"};
    std::vector<std::string> toasted;
    toasts.OnRequestPushToast.Add(this, [&](const std::string& key, const std::any&) { toasted.push_back(key); });
    std::vector<int> ages;
    AgeNeutralActionScreen::OnContinue.Add(this, [&](int age) { ages.push_back(age); });
    const Builder root(SceneObject::Create("age"));
    auto& screen = root.Add<AgeNeutralActionScreen>();
    screen.slider = &root.Box("slider").Add<Slider>();
    // The range is set first so that the ages tried below, up to 99, fit into it.
    screen.slider->maxValue = AgeNeutralActionScreen::highestAge;
    screen.slider->wholeNumbers = true;
    screen.ageText = &root.Box("age").Add<Text>();
    // The button starts inactive and, further down, with clicks denied. The checks after the loop
    // then show that moving the slider undid both.
    const Builder button = root.Box("continue").Inactive();
    screen.continueButton = &button.Add<CustomButton>();
    screen.continueButton->targetImage = &button.Add<Image>();
    screen.continueButton->denyClick = true;
    screen.greenCustomConfig = &green;
    screen.toastChannel = &toasts;

    // Called before the slider has moved: the player gets a toast, passed on by its key, and no
    // age is reported.
    screen.ContinueDeny();
    EXPECT_EQ(toasted, std::vector<std::string>{"sys_toast_selectage"});
    // 98 is shown as it is and 99 gains a plus, since it stands for every age from there up. 12
    // comes last because the slider's final value is the one that continuing reports.
    for (const auto& [value, shown] : {std::pair{98.0f, "98"}, std::pair{99.0f, "99+"}, std::pair{12.0f, "12"}}) {
        screen.slider->SetValue(value);
        // Called by hand, since the test connects no slider event to it.
        screen.OnChangedValue();
        EXPECT_EQ(screen.ageText->Content(), shown);
    }
    EXPECT_TRUE(screen.SelectedAge());
    EXPECT_TRUE(screen.continueButton->Object().IsActiveSelf());
    EXPECT_FALSE(screen.continueButton->denyClick);
    screen.ContinueConfirm();
    EXPECT_EQ(ages, std::vector<int>{12});
}

}  // namespace
}  // namespace rm
