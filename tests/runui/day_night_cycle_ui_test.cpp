/*
 * Checks how the day cycle display turns a stage and a percentage into strip positions, bar fills,
 * opacities and icons. The display works with two strips, one shown and one waiting beside it, and
 * a new day makes them change places, so the tests hold on to the strip objects and compare them
 * before and after. Time comes from a cycle whose stage and percentage are set by hand; only the
 * change of day needs time to run. The last test raises pop-up events directly and follows the
 * display's sorting order.
 */
#include "runui/daycycle/day_night_cycle_ui.h"

#include <gmock/gmock.h>

#include "content/gameplay/day_night_cycle_display.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "runui/daycycle/day_night_cycle_rotator_ui.h"
#include "runui/daycycle/day_night_cycle_slot_ui.h"
#include "support/engine_test.h"
#include "support/still_cycle.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {
namespace {

using Icons = DayNightCycleUI::Icons;

/// The display as the game builds it, told the time by a cycle held still.
class DayNightCycleUITest : public EngineTest {
protected:
    DayNightCycleUITest() {
        LoadScene([this](SceneBuilder& scene) {
            const Builder ui = scene.Root("canvas").Size({1, 1});
            ui.Add<Canvas>();
            display = BuildDayNightCycleDisplay(ui.Box("day cycle"));
            // The display recognises the pick by this template, so it is set before any pop-up
            // event is raised.
            display->skillSelectionPopUp = &skillPick;
        });
    }

    // The display keeps a pointer to a template owned by this fixture. The body of the destructor
    // runs before the members are destroyed, so the scene is gone before the template is.
    ~DayNightCycleUITest() override { UnloadEveryScene(); }

    // Sets both values before the display is told, so it sees one consistent moment. The update
    // happens within the call, and positions can be read right after it without running a frame.
    void Tell(DayStage stage, int percent) {
        cycle.stage = stage;
        cycle.percent = percent;
        display->HandleDayStage(cycle);
    }

    static float X(const DayNightCycleRotatorUI& strip) { return strip.RectTransform().AnchoredPosition().x; }
    static float IconScale(const Ref<DayNightCycleSlotUI>& slot) { return slot->IconImage().Object().LocalScale().x; }

    // The right side of the assignment is evaluated first, so the canvas is added before the
    // pop-up screen that refers to it.
    static void BuildPopUp(Builder root) { root.Size({100, 100}).Add<PopUpScreen>().canvas = root.Add<Canvas>(); }

    // Both templates build the same objects. The display can tell their pop-ups apart only by the
    // template they came from, which is what the sorting test turns on.
    Template skillPick{"skill pick", BuildPopUp};
    Template otherPopUp{"other", BuildPopUp};
    StillCycle cycle;
    Ref<DayNightCycleUI> display;
    // The order is morning, afternoon, evening, night; the tests index it by these places.
    const Icons dayTwo{&Sprite::Get("icons/compass"), &Sprite::Get("icons/shop"), &Sprite::Get("icons/boss"),
                       &Sprite::Get("icons/tent")};
};

TEST_F(DayNightCycleUITest, TheMorningSlidesInTheComingNightExceptOnTheLastDay) {
    DayNightCycleRotatorUI& shown = display->CurrentRotator();
    DayNightCycleRotatorUI& waiting = display->BackupRotator();
    Tell(DayStage::Morning, 50);
    // Halfway through the morning the shown strip has moved 70 to the left of its rest at 0, and
    // the waiting one has come in from 568 to 494. The coming night's opacity and the morning's
    // bar stand at one half as well.
    EXPECT_FLOAT_EQ(X(shown), -70);
    EXPECT_FLOAT_EQ(X(waiting), 494);
    EXPECT_FLOAT_EQ(shown.slotNight->canvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(shown.slotEvening->fillBarBackgroundCanvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(shown.slotMorning->fillImage->fillAmount, 0.5f);

    // Set in the middle of the morning on purpose: at 80 percent the bar goes on to 0.8, while the
    // strip and the night keep the values they had at 50.
    display->SetLastDay();
    Tell(DayStage::Morning, 80);
    EXPECT_FLOAT_EQ(X(shown), -70) << "no night follows the last day";
    EXPECT_FLOAT_EQ(shown.slotNight->canvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(shown.slotMorning->fillImage->fillAmount, 0.8f);

    // Each later stage fills its own bar; the night is the shown strip's, which the new day has slid in by then.
    Tell(DayStage::Afternoon, 25);
    Tell(DayStage::Evening, 100);
    Tell(DayStage::Night, 60);
    EXPECT_FLOAT_EQ(shown.slotAfternoon->fillImage->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(shown.slotEvening->fillImage->fillAmount, 1);
    EXPECT_FLOAT_EQ(shown.slotNight->fillImage->fillAmount, 0.6f);
}

TEST_F(DayNightCycleUITest, IconsGoToTheirStagesAndTheNightToTheWaitingStrip) {
    display->UpdateDayIcons(dayTwo);
    EXPECT_EQ(display->CurrentRotator().slotMorning->IconImage().sprite, dayTwo[0]);
    EXPECT_EQ(display->CurrentRotator().slotEvening->IconImage().sprite, dayTwo[2]);
    // The shown strip's night belongs to the day before, so the night of the day being set goes to
    // the strip that waits.
    EXPECT_EQ(display->BackupRotator().slotNight->IconImage().sprite, dayTwo[3]);
    EXPECT_FALSE(display->CurrentRotator().slotNight->IconImage().IsEnabled()) << "the run's first night has none";

    // None stands for no stage of the day, so the call only has to return. The null sprite after
    // it switches the afternoon's image off.
    display->SetIcon(DayStage::None, &Sprite::Get("icons/swords"));
    display->SetIcon(DayStage::Afternoon, nullptr);
    EXPECT_FALSE(display->CurrentRotator().slotAfternoon->IconImage().IsEnabled());
}

TEST_F(DayNightCycleUITest, ANewDaySwapsTheStripsAndResetsTheOneThatLeft) {
    // CurrentRotator and BackupRotator answer differently after the swap, so the two strips are
    // held by reference from before it.
    DayNightCycleRotatorUI& first = display->CurrentRotator();
    DayNightCycleRotatorUI& second = display->BackupRotator();
    // Takes the three daytime stages through 0 and then through 100, which leaves their bars full.
    // Without that the zero fills expected of the strip that left would prove nothing.
    for (int percent : {0, 100}) {
        for (DayStage stage : {DayStage::Morning, DayStage::Afternoon, DayStage::Evening}) Tell(stage, percent);
    }
    Tell(DayStage::Night, 1);

    display->AnimateNewDay(dayTwo);
    // Long enough for the swap to come to rest, since the positions below are end values.
    RunFor(2.5);

    EXPECT_EQ(&display->CurrentRotator(), &second);
    EXPECT_EQ(&display->BackupRotator(), &first);
    EXPECT_FLOAT_EQ(X(second), 0);
    EXPECT_FLOAT_EQ(X(first), 568);
    EXPECT_EQ(first.Object().SiblingIndex(), 0) << "the waiting strip lies beneath";
    // The new strip's night has its bar background in full view, whereas the night of the strip
    // that left has it hidden again.
    EXPECT_FLOAT_EQ(second.slotNight->fillBarBackgroundCanvasGroup->alpha, 1);
    for (const Ref<DayNightCycleSlotUI>& slot : {second.slotMorning, second.slotAfternoon, second.slotEvening}) {
        EXPECT_FLOAT_EQ(IconScale(slot), 1);
        EXPECT_FLOAT_EQ(slot->fillImage->fillAmount, 0);
    }
    EXPECT_EQ(second.slotMorning->IconImage().sprite, dayTwo[0]);
    // After the swap the strip that left is the waiting one, so it receives the night of the day
    // now beginning.
    EXPECT_EQ(first.slotNight->IconImage().sprite, dayTwo[3]);
    // The strip that left waits as new: its night empty and showing, its day hidden until the day after.
    EXPECT_FLOAT_EQ(first.slotNight->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(first.slotNight->fillImage->fillAmount, 0);
    EXPECT_FLOAT_EQ(first.slotNight->fillBarBackgroundCanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(first.slotEvening->fillBarBackgroundCanvasGroup->alpha, 0);
    for (const Ref<DayNightCycleSlotUI>& slot : {first.slotMorning, first.slotAfternoon, first.slotEvening}) {
        EXPECT_FLOAT_EQ(IconScale(slot), 0);
        EXPECT_FLOAT_EQ(slot->fillImage->fillAmount, 0);
    }
}

TEST_F(DayNightCycleUITest, StaysAboveTheMerchantsSkillPickWhileItShows) {
    auto& other = Instantiate<PopUpScreen>(&otherPopUp);
    auto& pick = Instantiate<PopUpScreen>(&skillPick);
    // The value 40 is there to be followed: the display is expected one step above it, at 41.
    pick.canvas->sortingOrder = 40;

    PopUpScreen::OnShowEvent.Raise(&other);
    EXPECT_FALSE(display->canvas->overrideSorting);
    PopUpScreen::OnShowEvent.Raise(&pick);
    EXPECT_TRUE(display->canvas->overrideSorting);
    EXPECT_EQ(display->canvas->sortingOrder, 41);
    // The end of another pop-up must not lower the display while the pick is still open; only the
    // pick's own end does so.
    PopUpScreen::OnDestroyEvent.Raise(&other);
    EXPECT_EQ(display->canvas->sortingOrder, 41);
    PopUpScreen::OnDestroyEvent.Raise(&pick);
    EXPECT_FALSE(display->canvas->overrideSorting);
    EXPECT_EQ(display->canvas->sortingOrder, 0);
}

}  // namespace
}  // namespace rm
