/*
 * Checks the two kinds of toast: short texts pushed through a channel, where a new one replaces
 * the old, and completed missions, which queue and show in turn. The fixture wires both
 * controllers by hand under one layer and turns it on last. Tests then raise a request or a
 * mission event, run for a part of the animation's length, and read position, alpha, text and
 * whether the canvas is on. Durations come from the controllers' constants where exact moments
 * matter.
 */
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/game_assets.h"
#include "profile/mission_manager.h"
#include "support/data_folder_test.h"
#include "ui/toasts/alert_toast_controller.h"
#include "ui/toasts/mission_alert_toast_ui.h"
#include "ui/toasts/toast_channel_so.h"
#include "ui/toasts/toast_controller.h"

namespace rm {
namespace {

// The height a text toast starts from; a rise is measured from here, and a restart has to return
// to it.
constexpr float toastY = -300;

using ServerResponseModel::Mission;
using ServerResponseModel::MissionAction;
using ServerResponseModel::MissionProgress;

// Builds one mission toast with the two labels the controller's toast fills in. The box names
// matter: ShownText looks the labels up by them.
void BuildMissionToast(Builder root) {
    auto& toast = root.Size({800, 160}).Add<MissionAlertToastUI>();
    toast.description = &root.Box("description").Add<Text>();
    toast.progressText = &root.Box("progress").Add<Text>();
}

const Template missionToast{"mission toast", BuildMissionToast};

class ToastsTest : public DataFolderTest {
protected:
    ToastsTest() {
        UseGameAssets();
        Localization::Load();
        Builder layer(SceneObject::Create("toasts"));
        // The layer is inactive while components are added and their fields filled, so whatever
        // runs on activation finds every pointer set. It is turned on at the end, and the missions
        // box, switched off separately, after it.
        layer.Size({1, 1}).Object().SetActive(false);
        toasts = &layer.Add<ToastController>();
        toasts->toastChannelSO = &channel;
        toasts->ownCanvas = &layer.Add<Canvas>();
        const Builder toast = layer.Box("toast").Pin(Anchor::Top, {0, toastY});
        toasts->toastRect = &toast.Layout();
        toasts->toastCG = &toast.Add<CanvasGroup>();
        toasts->toastText = &toast.Add<Text>();

        Builder missions = layer.Box("missions").Stretch();
        missions.Object().SetActive(false);
        alerts = &missions.Add<AlertToastController>();
        alerts->ownCanvas = &missions.Add<Canvas>();
        // This box is inactive, so nothing placed under it is drawn. The panel beside it starts at
        // the hidden height that toasts drop from.
        alerts->content = missions.Box("waiting").Inactive().Object();
        alerts->displayPanel =
            &missions.Box("panel").Pin(Anchor::Top, {0, AlertToastController::hiddenPositionY}).Layout();
        alerts->missionAlertToastTemplate = &missionToast;
        layer.Object().SetActive(true);
        missions.Object().SetActive(true);
    }
    // The time scale is global, and several tests set it to 0; without this reset the next test
    // would start paused.
    ~ToastsTest() override { Time::SetScale(1); }

    float ToastY() const { return toasts->toastRect->AnchoredPosition().y; }
    float Alpha() const { return toasts->toastCG->alpha; }
    static void Complete(MissionAction action, int target) {
        // The progress passed is a default one, so the "5/5" expected of a target of 5 cannot come
        // from it.
        MissionManager::OnDailyMissionCompleted.Raise(Mission{"daily", action, target, 10}, MissionProgress{});
    }
    // The newest toast is the panel's last child; null means that none is on show.
    Ref<SceneObject> Shown() const {
        const auto shown = alerts->displayPanel->Object().Children();
        return shown.empty() ? nullptr : shown.back();
    }
    // Needs a toast on show, since the result of Shown is used without a null check.
    std::string ShownText(const char* label) const { return Shown()->FindChild(label)->Get<Text>().Content(); }

    ToastChannelSO channel{"toasts"};
    ToastController* toasts;
    AlertToastController* alerts;
};

TEST_F(ToastsTest, AToastRisesAndFadesOnRealTimeThenItsLayerGoesOff) {
    EXPECT_FALSE(toasts->ownCanvas->IsEnabled());
    // Stops scaled time, so whatever moves from here on must be running on real time.
    Time::SetScale(0);
    channel.RequestPushStringByKey("sys_toast_eventlocked");
    EXPECT_TRUE(toasts->ownCanvas->IsEnabled());
    EXPECT_EQ(toasts->toastText->Content(), "Reach further across the moor to unlock this");
    // Just past the end of the rise: the position is final, while the fade is 0.02 seconds old and
    // alpha still close to 1.
    RunFor(ToastController::riseSeconds + 0.02);
    EXPECT_FLOAT_EQ(ToastY(), toastY + ToastController::riseDistance) << "Paused, yet it rose";
    EXPECT_GT(Alpha(), 0.9f) << "Fading only once it has risen";
    // Together with the extra 0.02 from before, this passes the end of the fade, when the canvas
    // goes off.
    RunFor(ToastController::fadeSeconds);
    EXPECT_FALSE(toasts->ownCanvas->IsEnabled());

    channel.RequestPushStringByKey("sys_toast_energyfull");
    EXPECT_TRUE(toasts->ownCanvas->IsEnabled()) << "A new animation after the last one ended";
    EXPECT_FLOAT_EQ(ToastY(), toastY);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    RunFor(0.3);
    EXPECT_GT(ToastY(), toastY);
}

TEST_F(ToastsTest, ASecondToastTakesTheFirstOnesPlaceAndStartsOver) {
    channel.RequestPushStringByKey("sys_toast_eventlocked");
    // The rise is over and the fade has begun, so the checks after the second push prove that both
    // position and alpha are set back.
    RunFor(0.9);
    EXPECT_LT(Alpha(), 1);
    channel.RequestPushStringByKey("sys_toast_energyfull");
    EXPECT_EQ(toasts->toastText->Content(), "Your energy is already full");
    EXPECT_FLOAT_EQ(ToastY(), toastY);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // The first toast had already used 0.9 seconds. Had its clock gone on, it would stand at 2.1
    // now, but a whole animation ends between 1.2 and 1.6, so a canvas still on means a fresh
    // start.
    RunFor(1.2);
    EXPECT_TRUE(toasts->ownCanvas->IsEnabled()) << "Its whole animation again, not what was left of the first";
    RunFor(0.4);
    EXPECT_FALSE(toasts->ownCanvas->IsEnabled());
}

TEST_F(ToastsTest, AnUnknownKeyShowsTheKey) {
    channel.RequestPushStringByKey("sys_toast_nosuch");
    EXPECT_EQ(toasts->toastText->Content(), "sys_toast_nosuch");
    // The missing key is also reported as an error; the fallback text is not a silent one.
    ExpectError("sys_toast_nosuch");
}

TEST_F(ToastsTest, MissionsCompletedTogetherShowOneAfterAnother) {
    // The time one mission toast takes from the start of its drop until it has left.
    const float showSeconds =
        AlertToastController::dropSeconds + AlertToastController::holdSeconds + AlertToastController::leaveSeconds;
    Time::SetScale(0);
    Complete(MissionAction::KILL_MOBS, 5);
    Complete(MissionAction::OPEN_CHEST, 2);
    Complete(MissionAction::WIN_BATTLE, 3);
    EXPECT_TRUE(alerts->ownCanvas->IsEnabled());
    EXPECT_EQ(ShownText("description"), "Defeat 5 zombies");
    EXPECT_EQ(ShownText("progress"), "5/5");
    // Three were completed and the first is already on show, so it no longer counts as waiting.
    EXPECT_EQ(alerts->WaitingCount(), 2);
    RunFor(AlertToastController::dropSeconds);
    EXPECT_FLOAT_EQ(alerts->displayPanel->AnchoredPosition().y, alerts->finalPositionY);

    // Ends 0.05 seconds into the second toast. The two full runs below keep that margin, landing
    // just inside the third toast and then just past its end.
    RunFor(showSeconds - AlertToastController::dropSeconds + 0.05);
    EXPECT_EQ(ShownText("description"), "Open 2 chests");
    RunFor(showSeconds);
    EXPECT_EQ(ShownText("description"), "Win 3 battles");
    EXPECT_TRUE(alerts->ownCanvas->IsEnabled());
    RunFor(showSeconds);
    EXPECT_FALSE(alerts->ownCanvas->IsEnabled()) << "Off only after the last";
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ToastsTest, AMissionCompletedAfterTheLastToastWentShowsToo) {
    Complete(MissionAction::KILL_MOBS, 5);
    // Longer than one toast lasts, so the queue has run dry and the next mission has to start it
    // anew.
    RunFor(3.1);
    EXPECT_FALSE(alerts->IsShowing());
    Complete(MissionAction::OPEN_CHEST, 2);
    // Stops the test if nothing is shown, because ShownText would go through a null toast.
    ASSERT_TRUE(alerts->IsShowing());
    EXPECT_EQ(ShownText("description"), "Open 2 chests");
    EXPECT_TRUE(alerts->ownCanvas->IsEnabled());
}

}  // namespace
}  // namespace rm
