/*
 * Steps the day screen through simulated time and checks what the player would see and could press
 * at chosen moments. Tests tap buttons by name, call the screen's show, hide, luck and question
 * methods, then run frames so that tweens, animators and the idle count move on. The input lock,
 * the idle emote step and several events are static, so they outlast a single flow, and handlers
 * put on static events are removed under the same key before their test ends. The run times are
 * chosen to fall inside or just after a given tween, so a changed duration can break a check.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "content/day_event_fixture.h"
#include "content/gameplay/day_event_tuning.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/pressable_button.h"
#include "run/events/noop_system.h"
#include "run/outcomes/outcome_modifier.h"
#include "run/stage/stage_controller.h"
#include "runui/casino_button_static_config.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/emote_ui.h"
#include "runui/expedition_outcome_event_ui.h"
#include "runui/idle_detector.h"
#include "runui/sleep_event_ui.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using testing::ElementsAre;

/// Long enough for any show, hide or push of the screen to end.
constexpr double settle = 1;

// The accessors go through screen at each call, so no reference is held from before the base
// fixture has set it up.
class DayEventScreenTest : public DayEventTest {
protected:
    PressableButton& Advance() const { return *screen->advancePressableButton; }
    PressableButton& Action() const { return *screen->actionPressableButton; }
    Image& AdvanceFill() const { return *Advance().fillImage; }
    bool InputOn() const { return EventSystemSingleton::IsEnabled(); }
    /// The player presses the advance button and the controller sends the hero on to an event.
    void Proceed(bool luckLoad, bool dots) {
        // The tap comes first because it latches the button, as in play. The fill that
        // ProceedToExplore starts moves once the caller runs time.
        Tap("advance");
        screen->ProceedToExplore(luckLoad, dots);
    }
};

TEST_F(DayEventScreenTest, TheRunStartsWaitingForThePlayerOnTheAdvanceButton) {
    RunFrames();
    EXPECT_EQ(Caption("advance"), "Explore");
    EXPECT_EQ(Advance().CurrentPressedText(), "Exploring");
    // The comparison is by address, so the detector must watch this very button and not one with
    // the same caption.
    EXPECT_EQ(screen->GetIdleDetector().WatchedButton(), &Advance());
    EXPECT_TRUE(Tappable("advance"));
    EXPECT_EQ(screen->actionPressableButtonFramer->AnchoredPosition().y, DayEventMainUI::hiddenButtonY)
        << "the action button waits below the screen";

    Tap("advance");
    EXPECT_TRUE(Advance().IsPressed());
    EXPECT_EQ(Caption("advance"), "Exploring");
    EXPECT_EQ(screen->GetIdleDetector().WatchedButton(), nullptr) << "a press ends the idle hint";
}

TEST_F(DayEventScreenTest, ProceedingFillsTheAdvanceButtonAndEmptiesItUnlessALuckIsToLoad) {
    Proceed(false, true);
    // 0.2 s falls in the middle of the fill, hence the strict bounds on both sides. The further
    // 0.25 s brings the total to 0.45 s, by when the fill has reached full and been emptied.
    RunFor(0.2);
    EXPECT_GT(AdvanceFill().fillAmount, 0);
    EXPECT_LT(AdvanceFill().fillAmount, 1);
    EXPECT_TRUE(screen->AdvanceDotsTextAnimator().IsAnimating());
    RunFor(0.25);
    EXPECT_EQ(AdvanceFill().fillAmount, 0) << "emptied once full";
    EXPECT_EQ(AdvanceFill().color, Color::White());
    EXPECT_FALSE(screen->casinoButtonAnimatorCanvas->IsEnabled());

    // This time the request comes through the controller's event, and the next system's flag takes
    // the place of the luckLoad argument.
    NoopSystem& next = SceneObject::Create("next event").Add<NoopSystem>();
    next.advanceButtonLuckLoad = true;
    StageController::OnProceedToExplore.Raise(&next);
    // The same 0.45 s as the two runs above together (0.2 + 0.25), so the flag alone accounts for
    // the fill staying at 1.
    RunFor(0.45);
    EXPECT_EQ(AdvanceFill().fillAmount, 1) << "kept full for the luck that resolves over it";
    EXPECT_TRUE(screen->casinoButtonAnimatorCanvas->IsEnabled());
    EXPECT_TRUE(screen->casinoButtonAnimator->IsInState("LuckLoad"));
}

TEST_F(DayEventScreenTest, EachLuckResolvesOverTheButtonForItsHangTime) {
    struct Case {
        LuckType luck;
        const char* state;
    };
    // All four lucks play one after another on the same screen, so each round must also cope with
    // what the round before left behind.
    for (const Case& luck : {Case{LuckType::BadOne, "ResolveBadLuck"}, Case{LuckType::GoodOne, "ResolveMinorWin"},
                             Case{LuckType::GoodTwo, "ResolveMajorWin"}, Case{LuckType::GoodThree, "ResolveJackpot"}}) {
        SCOPED_TRACE(luck.state);
        const DayEventMainUI::LuckAnimation timing = screen->Luck(luck.luck).value();
        // The tuning is indexed by the enum's value, so the order of the array has to follow the
        // order of LuckType.
        const DayEventMainUI::LuckAnimation& shipped = DayEventTuning::Shipped().luck[static_cast<int>(luck.luck)];
        EXPECT_FLOAT_EQ(timing.length, shipped.length) << "each luck keeps its own tuning";
        EXPECT_FLOAT_EQ(timing.hangTime, shipped.hangTime);
        if (luck.luck != LuckType::BadOne) EXPECT_EQ(timing.fillColor, shipped.fillColor);
        EXPECT_FLOAT_EQ(screen->GetLuckAnimationLength(luck.luck), timing.length);
        // The difference is the tail of the clip that still plays after the hang time: a 2 s clip
        // with a hang time of 0.5 s leaves 1.5 s.
        EXPECT_FLOAT_EQ(screen->GetLuckAnimationLengthHangTimeDiff(luck.luck), timing.length - timing.hangTime);
        // Each round starts from a full white fill, the state a luck load leaves. BadOne goes
        // first and empties the fill, while the good lucks are checked for a fill of 1.
        AdvanceFill().fillAmount = 1;
        AdvanceFill().color = Color::White();
        const Sequence resolution = screen->DOCasinoButtonLuckAnimation(Advance(), luck.luck);
        // The sequence lasts for the hang time and not for the whole clip, so whoever waits on it
        // goes on while the clip's tail is still playing.
        EXPECT_FLOAT_EQ(resolution.Duration(), timing.hangTime);
        RunFrames();
        EXPECT_TRUE(screen->casinoButtonAnimator->IsInState(luck.state));
        if (luck.luck == LuckType::BadOne) {
            EXPECT_EQ(AdvanceFill().fillAmount, 0) << "bad luck empties the fill at once";
        } else {
            // By half the clip's length the tint must have arrived. The colour is compared with a
            // small tolerance because it is the result of a blend, while the fill must be exactly
            // 1.
            RunFor(timing.length / 2);
            EXPECT_EQ(AdvanceFill().fillAmount, 1);
            EXPECT_NEAR(AdvanceFill().color.r, timing.fillColor.r, 1e-3f);
            EXPECT_NEAR(AdvanceFill().color.g, timing.fillColor.g, 1e-3f);
            EXPECT_NEAR(AdvanceFill().color.b, timing.fillColor.b, 1e-3f);
        }
        // A full clip length is longer than the hang time, so the sequence has ended before the
        // next round starts another on the same button.
        RunFor(timing.length);
        EXPECT_FALSE(resolution.IsActive());
    }
}

TEST_F(DayEventScreenTest, ALuckOutsideTheFourPlaysNothingAndCountsOneSecond) {
    // The four lucks index the tuning from 0 to 3, so 7 has no entry and takes the fallback path.
    const auto unknown = static_cast<LuckType>(7);
    EXPECT_EQ(screen->GetLuckAnimationLength(unknown), 1);
    // The fallback is a flat 1 for each query. It is not length minus hang time, which would give
    // 0 here, since the sequence below also lasts 1 s.
    EXPECT_EQ(screen->GetLuckAnimationLengthHangTimeDiff(unknown), 1);
    const Sequence resolution = screen->DOCasinoButtonLuckAnimation(Advance(), unknown);
    EXPECT_FLOAT_EQ(resolution.Duration(), 1);
    RunFrames();
    // The canvas comes on even without a luck to play; what is missing is the change of animator
    // state.
    EXPECT_TRUE(screen->casinoButtonAnimatorCanvas->IsEnabled());
    EXPECT_FALSE(screen->casinoButtonAnimator->IsInState("ResolveBadLuck"));
}

TEST_F(DayEventScreenTest, AShowLocksInputUntilTheButtonIsUpAndThenWatchesIt) {
    Tap("advance");
    screen->DOHideAdvanceCasinoButton(0.2f);
    RunFor(0.3);
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::hiddenButtonY);

    // Two shows overlap on purpose. At 0.3 s both are running, at 0.52 s the advance button is up
    // and watched while the 0.6 s show still runs, and at 0.62 s both are over. Input comes back
    // after the longer one, and the watch passes to the action button.
    screen->DOShowAdvanceCasinoButton(0.5f);
    screen->DOShowActionCasinoButton(0.6f);
    RunFor(0.3);
    EXPECT_FALSE(InputOn());
    RunFor(0.22);
    // Exact equality holds because the tween finishes on its target value; a position still on its
    // way would fail here.
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::shownButtonY);
    EXPECT_EQ(screen->GetIdleDetector().WatchedButton(), &Advance());
    RunFor(0.1);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(screen->GetIdleDetector().WatchedButton(), &Action()) << "the show that ends last is watched";

    int activated = 0;
    // The handler captures a local by reference and the event is static, so it has to be removed
    // before this test returns.
    IdleDetector::OnBecameActive.Add(this, [&activated] { ++activated; });
    // The first tap left the advance button latched, so it is released to be pressed again. The
    // action button is moved down so that only the advance button is up for the tap, although the
    // action button is the one being watched.
    Advance().Unpress();
    screen->actionPressableButtonFramer->SetAnchoredPosition({0, DayEventMainUI::hiddenButtonY});
    RunFrames();
    Tap("advance");
    EXPECT_EQ(activated, 1) << "a press of either shown button ends the hint";
    IdleDetector::OnBecameActive.Remove(this);

    // This hide takes no duration and is checked without running a frame, so it must set the
    // position at once.
    screen->HideActionCasinoButton();
    EXPECT_EQ(screen->actionPressableButtonFramer->AnchoredPosition(), Vec2(0, DayEventMainUI::hiddenButtonY));
}

TEST_F(DayEventScreenTest, TheDotsWalkOneStateAQuarterSecondAndStopOnNone) {
    DotsTextAnimator& dots = screen->AdvanceDotsTextAnimator();
    std::vector<std::string> seen;
    dots.Animate();
    // The second call comes while the dots are already running and must not start a second walk,
    // which would make the samples below skip states.
    dots.Animate();
    for (int i = 0; i < 6; ++i) {
        // The text is sampled before time runs, so the first entry is the state right after the
        // start. With four states, the fifth sample is empty again and the sixth is one dot.
        seen.push_back(dots.dotsText->Content());
        RunFor(DotsTextAnimator::defaultUpdateInterval);
    }
    EXPECT_THAT(seen, ElementsAre("", ".", "..", "...", "", "."));
    dots.StopAnimating();
    EXPECT_EQ(dots.dotsText->Content(), "");
    EXPECT_FALSE(dots.IsAnimating());
    RunFor(1);
    EXPECT_EQ(dots.dotsText->Content(), "");
}

TEST_F(DayEventScreenTest, TheIdleHintEscalatesStepByStepUntilThePlayerPresses) {
    IdleDetector& detector = screen->GetIdleDetector();
    // The waits are 5 s, then 5 + 3 = 8 s, then 11 s cut to the cap of 10 s, then 10 s again.
    // Added up, the steps fall at 5, 13, 23 and 33 s.
    detector.setAsIdleAfterSeconds = 5;
    detector.idleStepSecondsIncrease = 3;
    detector.idleTotalSecondsCap = 10;
    // A chance of 1 with a single emote takes the luck out of the pick, so the state checked below
    // is certain.
    emotes->idlePool = {.chance = 1, .emotes = {EmoteType::Question}};
    RunFrames();
    detector.StartDetecting(Advance());
    std::vector<long> stepsAt;
    const float start = Time::Now();
    // Rounding to whole seconds absorbs the part of a frame by which a step can come late.
    IdleDetector::OnBecameIdle.Add(this,
                                   [&stepsAt, start](int) { stepsAt.push_back(std::lround(Time::Now() - start)); });
    RunFor(5.1);
    EXPECT_TRUE(Find("idle_hand").IsActiveSelf()) << "the hand shows at the first step";
    EXPECT_FALSE(emotes->anim->IsInState(EmoteUI::StateOf(EmoteType::Question)));
    // Together with the 5.1 s above this makes 33.3 s, just past the fourth step and well short of
    // a fifth at 43 s.
    RunFor(28.2);
    EXPECT_THAT(stepsAt, ElementsAre(5, 13, 23, 33));
    EXPECT_TRUE(emotes->anim->IsInState(EmoteUI::StateOf(EmoteType::Question))) << "emotes from the third step on";

    Tap("advance");
    EXPECT_FALSE(Find("idle_hand").IsActiveSelf());
    EXPECT_TRUE(emotes->anim->IsInState(EmoteUI::noopState));
    // 40 s is four times the cap, so a detector that was still counting would have added steps.
    RunFor(40);
    EXPECT_EQ(stepsAt.size(), 4u) << "no step while nothing is watched";
    IdleDetector::OnBecameIdle.Remove(this);
}

TEST_F(DayEventScreenTest, ALatchedButtonHoldsTheIdleCountAndAnEmoteStepOfMinusOneKeepsTheHeroQuiet) {
    IdleDetector& detector = screen->GetIdleDetector();
    emotes->idlePool = {.chance = 1, .emotes = {EmoteType::Dots}};
    RunFrames();
    // No step has the number -1, so no emote is due however long the wait. The chance of 1 set
    // above rules out that the hero is quiet by luck.
    IdleDetector::Settings::showEmoteOnIdleStep = -1;
    detector.StartDetecting(Advance());
    RunFor(60);
    // Three steps are enough to pass the point at which the test before saw an emote.
    EXPECT_GE(detector.IdleTimes(), 3);
    EXPECT_TRUE(emotes->anim->IsInState(EmoteUI::noopState));

    // Kept now, because the new start and the press below bring the count back to 0.
    const int steps = detector.IdleTimes();
    detector.StartDetecting(Action());
    Tap("advance");
    RunFor(60);
    EXPECT_EQ(detector.IdleTimes(), 0) << "a new start counts from the first step again";
    Action().Unpress();
    detector.StartDetecting(Advance());
    Advance().Unpress();
    RunFrames();
    EXPECT_GT(steps, 0);
}

// The choice is handed the address of this modifier, so it is static and outlives the screen that
// points to it. Setting the description again on later calls writes the same text.
OutcomeModifier& TentCost() {
    static OutcomeModifier cost{"tent cost"};
    cost.SetRawDescription("Free 1/1");
    return cost;
}

// Reaches the chip's button through the module slot on the right side. Each step is dereferenced,
// so the slot must already hold the button module, as it does once a side with a modifier has been
// initialized.
CustomButton& ChipOf(ChoiceEventUI& choice) {
    return *choice.modularCustomButtonRight->GetModule<GOModuleCustomButton>(ChoiceEventUI::buttonModule)->customButton;
}

TEST_F(DayEventScreenTest, ASideWithAModifierUsesItsChipButtonAndADeniedSideOnlyRefuses) {
    std::vector<std::string> clicks;
    std::vector<std::string> chips;
    // The event is raised for sides with a modifier. The single entry expected below shows that
    // the plain left side raised none.
    ChoiceEventUI::OnFillOutcomeChip.Add(this, [&chips](GOModuleOutcomeSlot&, Ref<OutcomeModifier> modifier) {
        chips.push_back(modifier->GetDescription());
    });
    // The choice takes the advance button's place, which the game hides first.
    screen->DOHideAdvanceCasinoButton(0.05f);
    RunFor(0.1);
    ChoiceEventUI& choice = screen->GetChoiceEventUI();
    // buttonDeny picks which of the two callbacks a press runs. The right side sets both, so a
    // press that went to the wrong one would show up in clicks.
    choice.Initialize({.buttonText = "Floor", .onClickAccept = [&clicks] { clicks.push_back("floor"); }},
                      {.buttonText = "Tent",
                       .buttonDeny = true,
                       .onClickAccept = [&clicks] { clicks.push_back("tent"); },
                       .onClickDeny = [&clicks] { clicks.push_back("no tent"); },
                       .outcomeModifier = &TentCost()});
    choice.DODisplayButtonsToBeUsed(0.2f);
    // 0.1 s is halfway through the 0.2 s display, when input is locked; the next 0.2 s runs past
    // its end, so the buttons can be tapped.
    RunFor(0.1);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled());
    RunFor(0.2);
    EXPECT_THAT(chips, ElementsAre("Free 1/1"));
    EXPECT_EQ(choice.UsedLeft(), choice.customButtonLeft);
    EXPECT_NE(choice.UsedRight(), choice.customButtonRight);
    EXPECT_EQ(choice.customButtonRight->Object().LocalScale(), Vec3(0)) << "the right side's plain button stays away";
    EXPECT_EQ(choice.UsedRight()->CurrentText(), "Tent");
    EXPECT_EQ(choice.UsedRight()->GetImage().color, ChoiceEventUI::deniedTint) << "a refusing side looks spent";

    // The denied side is tapped first: its press runs the refusal and leaves the question open, so
    // the left button still takes its tap.
    Tap("right_chip");
    Tap("left");
    EXPECT_THAT(clicks, ElementsAre("no tent", "floor"));

    choice.Complete();
    EXPECT_FALSE(choice.Object().IsActiveSelf());
    // The second question has no modifier, so the right side goes back to its plain button. The
    // chip must also lose the denied tint, or a later question using it would look refused from
    // the start.
    choice.Initialize({.buttonText = "Ignore"}, {.buttonText = "Search"});
    EXPECT_EQ(choice.UsedRight(), choice.customButtonRight);
    EXPECT_EQ(choice.UsedLeft()->Object().LocalScale(), Vec3(0)) << "each question brings its buttons in anew";
    EXPECT_EQ(ChipOf(choice).GetImage().color, Color::White());
    ChoiceEventUI::OnFillOutcomeChip.Remove(this);
}

TEST_F(DayEventScreenTest, TheNightAsksThenSleepsUntilTheNewDaysPress) {
    SleepEventUI& sleep = screen->GetSleepEventUI();
    int woken = 0;
    sleep.OnPressedAdvanceButton = [&woken] { ++woken; };
    DayStageLog question;
    question.description = "Where will you sleep?";
    // The advance button is pressed and up when the question arrives, and InitializeChoices has to
    // move it away before the two choices can take its place.
    Tap("advance");
    sleep.InitializeChoices(question, {.buttonText = "Floor"}, {.buttonText = "Tent"});
    RunFor(settle);
    // This stops the test when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].description, "Where will you sleep?");
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::hiddenButtonY);
    EXPECT_TRUE(Tappable("left"));
    EXPECT_TRUE(Tappable("right"));

    sleep.Complete();
    EXPECT_FALSE(screen->GetChoiceEventUI().Object().IsActiveSelf());
    EXPECT_TRUE(emotes->anim->IsInState(EmoteUI::StateOf(EmoteType::Sleep)));
    // The setting is static, so the night's value stays in force until another flow writes it, as
    // the outcome does with its own step.
    EXPECT_EQ(IdleDetector::Settings::showEmoteOnIdleStep, SleepEventUI::noIdleEmote);
    RunFor(0.4);
    EXPECT_FALSE(InputOn()) << "the new day's button slides in after a pause";
    RunFor(0.4);
    EXPECT_EQ(Caption("advance"), "New day");

    // The first press latches the button, so the second must not wake the hero again.
    Tap("advance");
    Tap("advance");
    EXPECT_EQ(woken, 1);
    EXPECT_TRUE(emotes->anim->IsInState(EmoteUI::noopState));
}

TEST_F(DayEventScreenTest, TheOutcomeHoldsInputOffFromItsStartToItsEnd) {
    // With luckLoad true the fill stays full, which is the state the outcome's luck resolves over.
    Proceed(true, true);
    RunFor(settle);
    DayStageLogOutcomeModifierLuck outcome;
    outcome.description = "A lucky find!";
    outcome.luckType = LuckType::GoodTwo;
    int completed = 0;
    screen->GetExpeditionOutcomeEventUI().Initialize(outcome, [&completed] { ++completed; });
    // The wait is taken from the screen's own tuning, so the checks below keep their place in the
    // flow when the hang time changes.
    const float hang = screen->animationGoodTwoHangTime;
    RunFor(hang + 0.05);
    // This show ends after 0.05 s, inside the outcome, and would turn input on by itself. The 0.4
    // s run gives it time to do so, and input must still be off.
    screen->DOShowActionCasinoButton(0.05f);
    RunFor(0.4);
    EXPECT_FALSE(InputOn()) << "no show may turn input on during the outcome";
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(screen->AdvanceDotsTextAnimator().IsAnimating());
    RunFor(settle);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InputOn());
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].modifiersWait, ExpeditionOutcomeEventUI::modifiersWaitSeconds);
    // The end of the outcome puts the advance button back for the next round: released, its first
    // caption, an empty fill and the idle watch on it.
    EXPECT_FALSE(Advance().IsPressed());
    EXPECT_EQ(Caption("advance"), "Explore");
    EXPECT_EQ(AdvanceFill().fillAmount, 0);
    EXPECT_EQ(IdleDetector::Settings::showEmoteOnIdleStep, ExpeditionOutcomeEventUI::idleEmoteStep);
    EXPECT_EQ(screen->GetIdleDetector().WatchedButton(), &Advance());
}

TEST_F(DayEventScreenTest, AnOutcomeScreenThatGoesMidFlowGivesTheInputBack) {
    Proceed(true, true);
    RunFor(settle);
    DayStageLogOutcomeModifierLuck outcome;
    outcome.luckType = LuckType::BadOne;
    int completed = 0;
    screen->GetExpeditionOutcomeEventUI().Initialize(outcome, [&completed] { ++completed; });
    RunFor(0.1);
    // Without the lock in place at this point, the checks after the destruction would prove
    // nothing.
    ASSERT_FALSE(InputOn());
    // The player leaves the run while the luck still spins.
    Destroy(screen->GetExpeditionOutcomeEventUI().Object());
    RunFor(settle);
    EXPECT_EQ(completed, 0) << "a flow that went never completes";
    // The flag is static and outlives the destroyed screen. Left on, it would keep later calls
    // from changing the input state, so the lock is then moved both ways.
    EXPECT_FALSE(EventSystemSingleton::PreventInputStateChange);
    EXPECT_TRUE(InputOn());
    EventSystemSingleton::DisableInput();
    EXPECT_FALSE(InputOn()) << "the next screen's shows must still move the lock";
    EventSystemSingleton::EnableInput();
    EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace rm
