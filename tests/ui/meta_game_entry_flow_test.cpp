/*
 * Checks when the main menu offers the daily login by opening the missions pop-up on its login
 * tab. The flow under test asks the sequential executor for a turn, and once that entry starts it
 * pushes the pop-up through the channel; closing the pop-up completes the entry and lets the queue
 * move on. The tests vary the claim time, the current tab, the day and whether a pop-up is open,
 * then compare the started entry ids with the pop-ups opened. The clock is stopped, so a day
 * passes only when a test advances it.
 */
#include "ui/main_menu/meta_game_entry_flow.h"

#include <chrono>
#include <deque>

#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/sequential_action_executor.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/main_menu/missions_pop_up_info_params.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/routes/route_system.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/tab_menu_layer.h"

namespace rm {
namespace {

using namespace std::chrono_literals;
using Executor = SequentialActionExecutor;

// An entry that finishes as soon as it plays, so it never holds up the ones queued behind it.
Routine Entry() {
    co_return;
}

/// Stands in for the missions pop-up: it keeps what it was opened with and, closing, lets the entry queue go on.
class FixtureMissionsPopUp final : public PopUpScreen {
public:
    // Static because the screens are made from a template inside the pop-up layer, where a test
    // has no pointer to them. The fixture empties it before each test.
    static inline std::vector<MissionsPopUpInfoParams> opened;
    MissionsPopUpInfoParams params;

    void OnShow(const std::any& parameter) override {
        // Kept as a member because the completion id is needed again when the screen is closed.
        // The cast throws if anything but missions parameters was pushed.
        params = std::any_cast<MissionsPopUpInfoParams>(parameter);
        opened.push_back(params);
        PopUpScreen::OnShow(parameter);
    }
    void OnWillDestroy(Completion completion) override {
        // As the real one, a pop-up the player opened himself has no queue entry to complete.
        if (!params.manualCompletionID.empty()) Executor::ManualComplete(params.manualCompletionID);
        PopUpScreen::OnWillDestroy(std::move(completion));
    }
};

class EntryFlowTest : public TabMenuTest {
protected:
    EntryFlowTest() {
        // Server time is set to the same stopped instant, so claim times can be written as exact
        // offsets from it.
        Clock::Stop(Clock::UtcNow());
        DateTimeTracker::ServerTime = Clock::UtcNow();
        ui.Box("clock").Add<DateTimeTracker>();
        ui.Box("routes").Add<RouteSystem>();
        SceneObject::Create("events").Add<EventSystemSingleton>();
        AddPopUpLayer(ui.Box("pop-ups").Stretch(), channel);
        flow = &ui.Box("entry").Add<MetaGameEntryFlow>();
        flow->popUpChannelSO = &channel;
        flow->missionsPopUpScreen = &missionsPopUp;
        // Records the ids in the order the executor starts them. This is separate from what opens:
        // an entry can start without a pop-up following.
        Executor::OnStartExecutingFunction.Add(this, [this](const std::string& id) { started.push_back(id); });
        FixtureMissionsPopUp::opened.clear();
        MissionManager::Unlock();
        // A next claim equal to the current server time counts as claimable, so by default a test
        // begins with a login on offer.
        PlayerInformation::dailyLoginProgress.nextClaim = DateTimeTracker::ServerTime;
    }
    ~EntryFlowTest() override {
        // Pop-ups are closed and given frames first, because closing one may complete an entry in
        // the executor. The executor and the other global state are reset after that, and the
        // clock is released last.
        channel.RequestPopAll();
        RunFrames();
        CanvasController::ClearAll();
        Executor::ResetState();
        MissionManager::ResetState();
        PlayerInformation::ResetForTests();
        Clock::Release();
    }

    /// The queue gathers what is asked of it for a moment before it plays the first.
    void LetTheQueueRun() { RunFor(0.5); }
    bool DailyLoginDotLit() const {
        // A dot that was never created reads as unlit.
        const auto dot = AlertBubbleManager::GetSecondBubble("MainMenu", "Missions", "MissionsDailyLogin");
        return dot && dot->IsAlerting();
    }
    // Advances exactly the 24 hours the tests put between server time and the next claim, so the
    // login becomes claimable right at the boundary. The frames let the running components notice
    // the change.
    void RollTheDayOver() {
        Clock::Advance(24h);
        RunFrames();
    }

    PopUpChannelSO channel{"pop-ups"};
    // The builder runs whenever the layer opens the pop-up, and it hands the new screen its canvas
    // and the fixture's channel.
    Template missionsPopUp{"missions", [this](Builder root) {
                               root.Stretch();
                               auto& screen = root.Add<FixtureMissionsPopUp>();
                               screen.canvas = &root.Add<Canvas>();
                               screen.popUpChannelSO = &channel;
                           }};
    MetaGameEntryFlow* flow = nullptr;
    std::vector<std::string> started;
};

TEST_F(EntryFlowTest, OnTheWorldTabAClaimableLoginOpensTheMissionsOnItsTabInTheQueuesOrder) {
    // An entry screen that comes before the login, and one after it.
    Executor::TryExecute(Entry(), 100, "unlock_talent_tab");
    Start();
    // Asked for after the menu started, yet its place is set by the number: the login plays
    // between 100 and 200. It stays out of the started list while the login's pop-up is open.
    Executor::TryExecute(Entry(), 200, "rate_us");
    LetTheQueueRun();
    EXPECT_THAT(started, testing::ElementsAre("unlock_talent_tab", "daily_login_popup"));
    ASSERT_EQ(FixtureMissionsPopUp::opened.size(), 1u);
    EXPECT_EQ(FixtureMissionsPopUp::opened[0].openInTab, MissionsPopUpInfoParams::TabType::DAILY_LOGIN);
    EXPECT_EQ(FixtureMissionsPopUp::opened[0].manualCompletionID, "daily_login_popup");
    EXPECT_TRUE(DailyLoginDotLit());

    channel.RequestPop();  // Closing it lets the next entry screen play.
    RunFrames(2);
    EXPECT_THAT(started, testing::ElementsAre("unlock_talent_tab", "daily_login_popup", "rate_us"));
}

TEST_F(EntryFlowTest, ALoginClaimedForTodayWaitsForTomorrow) {
    // One day past the stopped clock, so there is nothing to claim during this test.
    PlayerInformation::dailyLoginProgress.nextClaim = DateTimeTracker::ServerTime + 24h;
    Start();
    LetTheQueueRun();
    EXPECT_THAT(started, testing::IsEmpty());
    EXPECT_FALSE(DailyLoginDotLit());
}

TEST_F(EntryFlowTest, WithoutTheMissionsPopUpTheLoginOnlyLightsItsDotAndHoldsNoLaterEntry) {
    // Cleared before the flow starts. With nothing to open, the login must not take a turn in the
    // queue, since no closing pop-up would ever complete it and rate_us would be stuck.
    flow->missionsPopUpScreen = nullptr;
    Start();
    Executor::TryExecute(Entry(), 200, "rate_us");
    LetTheQueueRun();
    EXPECT_THAT(started, testing::ElementsAre("rate_us"));
    EXPECT_TRUE(DailyLoginDotLit());
}

TEST_F(EntryFlowTest, LockedMissionsOfferNothing) {
    // Undoes the unlock made by the fixture's constructor.
    MissionManager::ResetState();
    Start();
    LetTheQueueRun();
    EXPECT_THAT(started, testing::IsEmpty());
    EXPECT_FALSE(DailyLoginDotLit());
}

TEST_F(EntryFlowTest, AwayFromTheWorldTabTheLoginWaitsForARolloverThenOpensOnceAtTheWorld) {
    // Set before Start, so the menu opens away from the world tab.
    tabs->initialTab = 0;
    Start();
    LetTheQueueRun();
    EXPECT_THAT(started, testing::IsEmpty());
    EXPECT_TRUE(DailyLoginDotLit());
    // A claimable login isn't enough here: moving to the world tab opens it only after a day has
    // rolled over.
    tabs->ChangePage(worldTab, false, true);
    LetTheQueueRun();
    EXPECT_THAT(started, testing::IsEmpty()) << "no day has rolled over since the menu opened";

    tabs->ChangePage(0, false, true);
    RollTheDayOver();
    LetTheQueueRun();
    // The rollover came while another tab was showing, so the offer is held until the world tab is
    // reached.
    EXPECT_THAT(started, testing::IsEmpty());
    // Back and forth before the queue plays: asked for once, it opens once.
    tabs->ChangePage(worldTab, false, true);
    tabs->ChangePage(0, false, true);
    tabs->ChangePage(worldTab, false, true);
    LetTheQueueRun();
    EXPECT_THAT(started, testing::ElementsAre("daily_login_popup"));
    EXPECT_EQ(FixtureMissionsPopUp::opened.size(), 1u);

    channel.RequestPop();
    RunFrames(2);
    // Leaves and returns with the login still unclaimed, so only the flow's memory of having
    // opened it prevents a second pop-up.
    tabs->ChangePage(0, false, true);
    tabs->ChangePage(worldTab, false, true);
    LetTheQueueRun();
    EXPECT_EQ(FixtureMissionsPopUp::opened.size(), 1u) << "once it has opened, route changes leave it be";
}

TEST_F(EntryFlowTest, AMissionsPopUpAlreadyOpenGetsNoSecondCopyOverItWhenTheDayRollsOver) {
    PlayerInformation::dailyLoginProgress.nextClaim = DateTimeTracker::ServerTime + 24h;
    Start();
    channel.RequestPush(&missionsPopUp, MissionsPopUpInfoParams{});  // The player opens the missions himself.
    RunFrames();
    RollTheDayOver();
    LetTheQueueRun();
    // The login's entry does get its turn, but it finds the missions already open and pushes
    // nothing; the one recorded opening is the player's own.
    EXPECT_THAT(started, testing::ElementsAre("daily_login_popup"));
    EXPECT_EQ(FixtureMissionsPopUp::opened.size(), 1u) << "the login opened a second missions pop-up on the first";
    EXPECT_TRUE(DailyLoginDotLit());

    channel.RequestPop();
    RunFrames(2);
    // The offer wasn't used up while the player's pop-up was in the way, so coming back to the
    // world tab opens it, this time on the login tab.
    tabs->ChangePage(0, false, true);
    tabs->ChangePage(worldTab, false, true);
    LetTheQueueRun();
    ASSERT_EQ(FixtureMissionsPopUp::opened.size(), 2u) << "once closed, the login is offered at the next route change";
    EXPECT_EQ(FixtureMissionsPopUp::opened[1].openInTab, MissionsPopUpInfoParams::TabType::DAILY_LOGIN);
}

}  // namespace
}  // namespace rm
