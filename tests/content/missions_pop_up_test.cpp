/*
 * Opens the missions pop-up for a player whose clock stands still on a Wednesday and checks its
 * four tabs: daily, weekly, login and achievements. The fixture puts known missions, milestones
 * and login rewards into the shared title information, then resets and starts the mission manager,
 * and only then opens the pop-up. Tests move progress through the manager or write it straight
 * into the player's progress, then tap rows and chests and compare what is shown with the
 * backend's balances. Data and display are checked apart, because a claim pays at once while the
 * bar waits for its badges to land.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "content/main_menu/missions_pop_up.h"
#include "content/reveals_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_button.h"
#include "meta/missions/daily_login_ui.h"
#include "meta/missions/day_claimable_container_rewards.h"
#include "meta/missions/mission_achievement_item_ui.h"
#include "meta/missions/mission_item_ui.h"
#include "meta/missions/missions_pop_up_screen.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/progression/reward_slot.h"
#include "ui/widgets/claimable_container.h"
#include "ui/widgets/claimable_container_group.h"

namespace rm {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Screen = MissionsPopUpScreen;
using Tab = Screen::TabType;
using State = ClaimableContainer::ContainerState;
using Action = ServerResponseModel::MissionAction;
namespace Model = ServerResponseModel;

/// A Wednesday morning: 14 hours to the day's end, four days and 14 hours to the week's.
const DateTime wednesday = sys_days(2026y / December / 30) + 10h;
constexpr double showSeconds = 0.5;
/// Long enough for every flying badge to land.
constexpr double flightSeconds = 2;

Reward Currency(const std::string& code, int amount) {
    Reward reward;
    // Equal minimum and maximum leave nothing to chance, so a test can state the exact balance
    // after a claim.
    reward.guaranteed.virtualCurrencies.Add(code, {.min = amount, .max = amount, .multiple = 1});
    reward.maxRolls = 1;
    return reward;
}

Model::MissionConfig Missions() {
    Model::MissionConfig config;
    config.dailyMissions = {{"d_login", Action::LOGIN, 1, 10},
                            {"d_kill", Action::KILL_MOBS, 5, 30},
                            {"d_merge", Action::MERGE_ITEM, 3, 20}};
    config.weeklyMissions = {{"w_days", Action::DAYS_SURVIVED, 10, 50}};
    // The chests stand at 20, 40 and 100 points, while the three daily missions together give 10 +
    // 30 + 20 = 60. A test that needs the last chest has to set the points itself.
    config.milestones.daily = {{20, Currency("SC", 100)}, {40, Currency("HC", 5)}, {100, Currency("HC", 20)}};
    config.milestones.weekly = {{50, Currency("SC", 500)}, {100, Currency("HC", 30)}};
    Model::Achievement kills{.id = "a_kills", .action = Action::KILL_MOBS, .initialTarget = 10, .stepCap = 3};
    // The target doubles with each step, so the first is 10 and the second 20.
    kills.operationTarget =
        Model::AchievementOperation{.operation = Model::AchievementOperation::Operation::Multiply, .value = 2};
    kills.reward = Currency("HC", 5);
    Model::Achievement days{.id = "a_days", .action = Action::DAYS_SURVIVED, .initialTarget = 20, .stepCap = 2};
    days.reward = Currency("HC", 7);
    Model::Achievement chests{.id = "a_chests", .action = Action::OPEN_CHEST, .initialTarget = 5, .stepCap = 4};
    chests.reward = Currency("HC", 9);
    config.achievements = {kills, days, chests};
    return config;
}

/// A login week of coins: day n of week w gives 100 w + n coins, so that a slot's count tells the week and day.
Model::DailyLoginCofigSet LoginWeeks(int weeks) {
    Model::DailyLoginCofigSet set;
    for (int week = 1; week <= weeks; ++week) {
        Model::DailyLoginConfig config;
        // The first day of week 2 gives 100 * 2 + 1 = 201 coins, and the fourth of week 1 gives
        // 104.
        for (int day = 1; day <= DailyLoginUI::daysInWeek; ++day)
            config.dayRewards.push_back(Currency("SC", 100 * week + day));
        set.configs.push_back(config);
    }
    return set;
}

/// Stops the clock before the layers' game clock starts, so that its countdowns run to this day's and week's end.
struct StoppedOnWednesday {
    StoppedOnWednesday() {
        Clock::Stop(wednesday);
        DateTimeTracker::ServerTime = wednesday;
    }
    ~StoppedOnWednesday() { Clock::Release(); }
};

/// The missions pop-up over the menu's layers on a Wednesday morning, for a player whose missions are unlocked and
/// counted afresh today: the daily login done, nothing else.
template <class Layers>
class MissionsFixture : public StoppedOnWednesday, public Layers {
protected:
    // The configuration has to be in place before Initialize, and ResetState clears what an
    // earlier test left in the static manager. Unlock comes last.
    MissionsFixture() {
        TitleInformation::missionConfig = Missions();
        TitleInformation::dailyConfigSet = LoginWeeks(2);
        PlayerInformation::dailyLoginProgress = {};
        MissionManager::ResetState();
        MissionManager::Initialize();
        MissionManager::Unlock();
    }
    ~MissionsFixture() override {
        // The pop-ups are closed and two frames run while the layers of the base class still exist
        // and before the missions they show are reset. Names from Layers need this->, because it
        // depends on the template parameter.
        this->popUps.RequestPopAll();
        this->RunFrames(2);
        MissionManager::ResetState();
    }

    Screen& Open(std::any parameter = {}) {
        // Each opening gets a template of its own, whose builder makes the pop-up anew from the
        // current mission data.
        const Template* popUp =
            &this->templates.emplace_back("missions", [this](Builder root) { BuildMissionsPopUp(root, this->popUps); });
        this->popUps.RequestPush(popUp, std::move(parameter));
        this->RunFor(showSeconds);
        return Top().template Get<Screen>();
    }
    SceneObject& Top() const { return *this->popUpController->contentRoot->Children().back(); }
    static void Add(Action action, int value) { MissionManager::AddValue(action, value); }
    // This is the live progress and not a copy, so a test can set points or claimed milestones
    // through it without playing missions.
    static Model::MissionProgressGroup& DailyGroup() { return MissionManager::PlayerMissionsProgress()->daily; }
    static Model::MissionProgressGroup& WeeklyGroup() { return MissionManager::PlayerMissionsProgress()->weekly; }

    /// The rows of a list, top to bottom, by the goal they describe.
    template <class Row>
    std::vector<std::string> Rows(const ScrollView& list) const {
        std::vector<std::string> goals;
        for (const Ref<SceneObject>& row : list.content->Object().Children()) {
            goals.push_back(row->Get<Row>().descriptionText->Content());
        }
        return goals;
    }
    static MissionItemUI& RowOf(const ScrollView& list, const std::string& goal) {
        for (const Ref<SceneObject>& row : list.content->Object().Children()) {
            if (row->Get<MissionItemUI>().descriptionText->Content() == goal) return row->Get<MissionItemUI>();
        }
        // Throwing ends the test with the goal in the message, where a missing row has no
        // reference to return.
        throw std::runtime_error("no row reads " + goal);
    }
    static State ChestState(const Screen::PeriodTab& tab, int index) {
        return tab.milestones->claimableContainers.at(static_cast<std::size_t>(index))->State();
    }
    void TapChest(const Screen::PeriodTab& tab, int index) {
        TapOn(tab.milestones->claimableContainers.at(static_cast<std::size_t>(index))->Object());
    }
    /// A tap through hit-testing, by the object's path below its root.
    void TapOn(const SceneObject& object) {
        const std::string path = object.Path();
        // Tap expects the path without the root's name, so "root/panel/close" becomes
        // "panel/close". A path without a slash is passed whole, since npos + 1 wraps round to 0.
        this->Tap(path.substr(path.find('/') + 1));
    }
    static bool Shows(const Ref<Canvas>& page) { return page->IsActiveAndEnabled(); }
};

using MissionsPopUpTest = MissionsFixture<RevealsTest>;

TEST_F(MissionsPopUpTest, OpensOnTheDailyTabUnlessAskedForAnotherAndKeepsEachTabAsItWasBuilt) {
    Screen& plain = Open();
    EXPECT_EQ(plain.TabDisplaying(), Tab::DAILY);
    EXPECT_TRUE(Shows(plain.daily.canvas));
    EXPECT_FALSE(Shows(plain.weekly.canvas));
    EXPECT_EQ(plain.titleText->Content(), "Daily Missions");
    popUps.RequestPopAll();
    RunFrames(2);

    // NONE is a request for no particular tab and falls back to the daily one, just like opening
    // without a parameter.
    for (const auto& [asked, shown] : {std::pair{Tab::NONE, Tab::DAILY}, std::pair{Tab::DAILY_LOGIN, Tab::DAILY_LOGIN},
                                       std::pair{Tab::ACHIEVEMENTS, Tab::ACHIEVEMENTS}}) {
        Screen& screen = Open(Screen::InfoParams{.openInTab = asked});
        EXPECT_EQ(screen.TabDisplaying(), shown);
        popUps.RequestPopAll();
        RunFrames(2);
    }

    Screen& screen = Open();
    // Counted before leaving the tab, to show that coming back, and asking for the tab already
    // shown, adds no second set of rows.
    const std::size_t rows = screen.daily.scrollView->content->Object().Children().size();
    screen.ChangeTab(static_cast<int>(Tab::WEEKLY));
    EXPECT_EQ(screen.titleText->Content(), "Weekly Missions");
    EXPECT_TRUE(Shows(screen.weekly.canvas));
    EXPECT_FALSE(Shows(screen.daily.canvas));
    screen.ChangeTab(Tab::DAILY);
    screen.ChangeTab(Tab::DAILY);
    EXPECT_EQ(screen.daily.scrollView->content->Object().Children().size(), rows) << "built once an opening";
}

TEST_F(MissionsPopUpTest, RowsShowWhatIsReadyFirstAndAClaimFliesItsPointsToTheBarBeforeTheBarMoves) {
    // Nine kills against a goal of five: the row shows "5 / 5", not "9 / 5".
    Add(Action::KILL_MOBS, 9);
    Add(Action::MERGE_ITEM, 1);
    MissionManager::ClaimDailyMission("d_login");
    Screen& screen = Open();
    const ScrollView& list = *screen.daily.scrollView;
    // Rows ready to claim come first, then those in progress, then the collected ones.
    EXPECT_THAT(Rows<MissionItemUI>(list),
                testing::ElementsAre("Defeat 5 zombies", "Merge 3 items", "Check in at camp ×1"));
    MissionItemUI& kills = RowOf(list, "Defeat 5 zombies");
    EXPECT_EQ(kills.progressText->Content(), "5 / 5");
    EXPECT_TRUE(kills.claimButton->Object().IsActiveSelf());
    MissionItemUI& merges = RowOf(list, "Merge 3 items");
    EXPECT_EQ(merges.progressText->Content(), "1 / 3");
    EXPECT_FLOAT_EQ(merges.barFillImage->fillAmount, 1.0f / 3);
    EXPECT_FALSE(merges.claimButton->Object().IsActiveSelf());
    EXPECT_TRUE(RowOf(list, "Check in at camp ×1").collectedOverlay->IsActiveSelf());
    // The bar runs to 100 points, so the 10 from the login claim fill a tenth of it.
    EXPECT_FLOAT_EQ(screen.daily.pointsFillBar->fillAmount, 0.1f);
    EXPECT_EQ(screen.daily.pointsText->Content(), "10");

    TapOn(kills.claimButton->Object());
    // The 30 points are booked at once, 10 + 30 = 40, although the bar goes on reading 10 until a
    // badge lands.
    EXPECT_EQ(DailyGroup().totalPoints, 40);
    EXPECT_TRUE(kills.collectedOverlay->IsActiveSelf());
    EXPECT_FALSE(kills.claimButton->Object().IsActiveSelf()) << "a second tap finds nothing to press";
    // Raising the event directly gets past the hidden button, so this tests the claim itself
    // against being made twice.
    kills.claimButton->onClickAccept.Raise();
    EXPECT_EQ(DailyGroup().totalPoints, 40) << "nor would a second click pay again";
    EXPECT_EQ(screen.daily.pointsText->Content(), "10") << "the bar waits for the first badge";
    EXPECT_EQ(ChestState(screen.daily, 0), State::NotYetClaimable);
    EXPECT_THAT(Rows<MissionItemUI>(list),
                testing::ElementsAre("Merge 3 items", "Check in at camp ×1", "Defeat 5 zombies"));

    RunFor(flightSeconds);
    EXPECT_EQ(screen.daily.pointsText->Content(), "40");
    EXPECT_FLOAT_EQ(screen.daily.pointsFillBar->fillAmount, 0.4f);
    // 40 points reach the chests at 20 and 40, the second one exactly, but not the one at 100.
    EXPECT_EQ(ChestState(screen.daily, 0), State::WaitingToBeClaimed);
    EXPECT_EQ(ChestState(screen.daily, 1), State::WaitingToBeClaimed);
    EXPECT_EQ(ChestState(screen.daily, 2), State::NotYetClaimable);
}

TEST_F(MissionsPopUpTest, OverAHundredPointsTheBarIsFull) {
    DailyGroup().totalPoints = 120;
    DailyGroup().claimedMilestones = {0, 1, 2};
    Screen& screen = Open();
    // 120 / 100 would overfill the bar, so the fill stops at 1 while the text still gives the true
    // total.
    EXPECT_FLOAT_EQ(screen.daily.pointsFillBar->fillAmount, 1);
    EXPECT_EQ(screen.daily.pointsText->Content(), "120");
    for (int chest = 0; chest < 3; ++chest) EXPECT_EQ(ChestState(screen.daily, chest), State::Claimed);
}

TEST_F(MissionsPopUpTest, EitherOfTwoReachedChestsClaimsBothAndGrantsTheirRewardsOnceInOneSummary) {
    // 100 weekly points reach both weekly chests, at 50 and at 100.
    WeeklyGroup().totalPoints = 100;
    Screen& screen = Open(Screen::InfoParams{.openInTab = Tab::WEEKLY});
    EXPECT_EQ(ChestState(screen.weekly, 0), State::WaitingToBeClaimed);
    EXPECT_EQ(ChestState(screen.weekly, 1), State::WaitingToBeClaimed);
    // Counted before the tap, so that one summary can be told from one for each chest.
    const std::size_t shown = popUpController->contentRoot->Children().size();

    TapChest(screen.weekly, 1);
    RunFor(showSeconds);
    EXPECT_THAT(WeeklyGroup().claimedMilestones, testing::ElementsAre(0, 1));
    EXPECT_EQ(ChestState(screen.weekly, 0), State::Claimed);
    EXPECT_EQ(ChestState(screen.weekly, 1), State::Claimed);
    // The player starts with 400 SC and 20 HC. The two chests add 500 SC and 30 HC, each once.
    EXPECT_EQ(BackendBalance("SC"), 400 + 500);
    EXPECT_EQ(BackendBalance("HC"), 20 + 30);
    ASSERT_EQ(popUpController->contentRoot->Children().size(), shown + 1) << "one summary";
    EXPECT_TRUE(Top().Find<ItemGrantedSummaryPopUpScreeen>());

    // Called directly, since no chest is waiting any more; it must neither pay nor open another
    // summary.
    screen.ClaimAllWeekly();
    EXPECT_EQ(BackendBalance("SC"), 400 + 500) << "nothing is left to claim";
    EXPECT_EQ(popUpController->contentRoot->Children().size(), shown + 1);
}

// A chest that lit up yesterday must not claim today's milestone, which today's points have not reached.
TEST_F(MissionsPopUpTest, AChestStillLitFromYesterdayClaimsNothingAfterTheReset) {
    // 50 points light the chests at 20 and 40. The second is the one tapped after the reset.
    DailyGroup().totalPoints = 50;
    Screen& screen = Open();
    ASSERT_EQ(ChestState(screen.daily, 1), State::WaitingToBeClaimed);

    // Ten in the morning plus 15 hours is one o'clock on Thursday, past the daily reset.
    Clock::Advance(15h);
    RunFrames();
    MissionManager::CheckPlayerProgressReset();
    ASSERT_EQ(DailyGroup().totalPoints, 0);
    TapChest(screen.daily, 1);
    RunFor(showSeconds);
    EXPECT_THAT(DailyGroup().claimedMilestones, testing::IsEmpty());
    // The starting balances are unchanged, so the tap paid nothing. It did bring the chests up to
    // date, as the states below show.
    EXPECT_EQ(BackendBalance("SC"), 400);
    EXPECT_EQ(BackendBalance("HC"), 20);
    EXPECT_EQ(ChestState(screen.daily, 0), State::NotYetClaimable);
    EXPECT_EQ(ChestState(screen.daily, 1), State::NotYetClaimable);
    EXPECT_TRUE(Top().Find<Screen>()) << "no summary";
}

TEST_F(MissionsPopUpTest, TheCountdownShowsTheShownPeriodsResetAndGoesOnTicking) {
    Screen& screen = Open();
    EXPECT_TRUE(screen.resetTimerLabel->IsActiveSelf());
    // From ten o'clock to midnight is 14 hours.
    EXPECT_EQ(screen.resetTimerText->Content(), "14h");
    Clock::Advance(13h + 55min + 2s);
    RunFrames();
    EXPECT_EQ(screen.resetTimerText->Content(), "4m 59s") << "seconds show in the last ten minutes";

    screen.ChangeTab(Tab::WEEKLY);
    // Four days and 14 hours less the nearly 14 hours just passed leaves four days and some
    // minutes, and only the days are shown.
    EXPECT_EQ(screen.resetTimerText->Content(), "4d");
    screen.ChangeTab(Tab::DAILY_LOGIN);
    // These two tabs have no reset to count down to, so the label is hidden and its text emptied,
    // leaving no time from the tab shown before.
    EXPECT_FALSE(screen.resetTimerLabel->IsActiveSelf());
    EXPECT_EQ(screen.resetTimerText->Content(), "");
    screen.ChangeTab(Tab::ACHIEVEMENTS);
    EXPECT_FALSE(screen.resetTimerLabel->IsActiveSelf());
    EXPECT_EQ(screen.resetTimerText->Content(), "");
}

TEST_F(MissionsPopUpTest, AchievementsShowTheirStepsGoalAndGemsAndThoseAtTheirCapAsCollected) {
    Model::PlayerAchievementProgress progress;
    // One step of three is done here: 25 kills stand against the second target of 20, with a
    // reward of 10. The entry below has done both of its two steps and so is at its cap.
    progress.achievements.Add("a_kills", {"a_kills", 25, 1, 20, 10});
    progress.achievements.Add("a_days", {"a_days", 40, 2, 20, 7});
    // The fixture has already started the manager, so it is reset and started again to pick up the
    // progress just stored in the backend.
    LocalBackend::SyncAchievements(progress);
    MissionManager::ResetState();
    MissionManager::Initialize();
    Screen& screen = Open(Screen::InfoParams{.openInTab = Tab::ACHIEVEMENTS});
    const ScrollView& list = *screen.achievementsScrollView;
    EXPECT_THAT(Rows<MissionAchievementItemUI>(list),
                testing::ElementsAre("Defeat 20 zombies", "Open 5 chests", "Survive 20 days"));
    const auto row = [&](int index) -> MissionAchievementItemUI& {
        return list.content->Object().Children().at(static_cast<std::size_t>(index))->Get<MissionAchievementItemUI>();
    };
    // Unlike a daily mission, an achievement shows its count beyond the target, 25 of 20.
    EXPECT_EQ(row(0).progressText->Content(), "25 / 20");
    EXPECT_TRUE(row(0).claimButton->Object().IsActiveSelf());
    EXPECT_EQ(row(0).rewardSlot->descriptionText->Content(), "10");
    EXPECT_EQ(row(1).progressText->Content(), "0 / 5") << "without progress: the first step";
    EXPECT_FALSE(row(1).claimButton->Object().IsActiveSelf());
    // Without stored progress the reward comes from the configuration, which gives 9 for the
    // chests.
    EXPECT_EQ(row(1).rewardSlot->descriptionText->Content(), "9");
    EXPECT_TRUE(row(2).collectedOverlay->IsActiveSelf()) << "past its last step";
    EXPECT_FALSE(row(2).claimButton->Object().IsActiveSelf());
}

/// An entry of the menu's queue that waits until something completes it by its id.
Routine WaitingEntry() {
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

TEST_F(MissionsPopUpTest, ClosingThePopUpOpenedForTheLoginCompletesItsEntryInTheQueue) {
    std::vector<std::string> completed;
    SequentialActionExecutor::OnCompleteExecutingFunction.Add(this,
                                                              [&](const std::string& id) { completed.push_back(id); });
    SequentialActionExecutor::TryExecute(WaitingEntry(), 150, "daily_login_popup");
    RunFor(showSeconds);
    // The entry has started but waits for its id, so nothing may be reported before the pop-up
    // closes.
    ASSERT_THAT(completed, testing::IsEmpty());
    Screen& screen = Open(Screen::InfoParams{.openInTab = Tab::DAILY_LOGIN, .manualCompletionID = "daily_login_popup"});
    // Moving to another tab must neither complete the entry nor lose its id; closing the pop-up
    // completes it.
    screen.ChangeTab(Tab::WEEKLY);
    popUps.RequestPop();
    RunFor(showSeconds);
    EXPECT_THAT(completed, testing::ElementsAre("daily_login_popup"));
}

/// Each case: what the player has claimed, whether today's claim is made, the weeks configured, and the days'
/// states with the coins of the day shown first, which tell the week.
struct LoginWeekCase {
    const char* name;
    int daysCollected;
    bool claimedToday;
    int weeks;
    std::vector<State> states;
    int firstDayCoins;
};

class DailyLoginWeekTest : public MissionsPopUpTest, public testing::WithParamInterface<LoginWeekCase> {};

constexpr State claimed = State::Claimed;
constexpr State due = State::WaitingToBeClaimed;
constexpr State later = State::NotYetClaimable;

TEST_P(DailyLoginWeekTest, ShowsTheWeekAndTheDayThePlayerHasReached) {
    const LoginWeekCase& week = GetParam();
    TitleInformation::dailyConfigSet = LoginWeeks(week.weeks);
    // Whether today's claim is made follows from nextClaim alone: 24 hours ahead means claimed, 20
    // hours back means due.
    PlayerInformation::dailyLoginProgress = {.daysCollected = week.daysCollected,
                                             .nextClaim = week.claimedToday ? wednesday + 24h : wednesday - 20h};
    Screen& screen = Open(Screen::InfoParams{.openInTab = Tab::DAILY_LOGIN});
    std::vector<State> states;
    for (const auto& day : screen.dailyLoginUI->days) states.push_back(day->claimableContainer->State());
    EXPECT_EQ(states, week.states);
    const auto& firstSlot = screen.dailyLoginUI->days.front()->itemDisplaySlots.front();
    // The first day's coins name the week shown: 101 for week 1 and 201 for week 2.
    EXPECT_EQ(firstSlot->Object().FindChild("qty")->Get<Text>().Content(), "x" + std::to_string(week.firstDayCoins));
}

// Full sevens give the week and the remainder gives the day. Ten days are one week and three days,
// so week 2 shows three claimed and the fourth due. Exactly seven stay on the finished week until
// the next claim is due, and then week 2 begins. Thirty are four weeks and two days; with only two
// weeks configured, the last one repeats. With a single week configured, fourteen days start that
// same week again.
INSTANTIATE_TEST_SUITE_P(
    Weeks, DailyLoginWeekTest,
    testing::Values(
        LoginWeekCase{"NewPlayer", 0, false, 2, {due, later, later, later, later, later, later}, 101},
        LoginWeekCase{
            "WeekDoneToday", 7, true, 2, {claimed, claimed, claimed, claimed, claimed, claimed, claimed}, 101},
        LoginWeekCase{"NextWeekBegins", 7, false, 2, {due, later, later, later, later, later, later}, 201},
        LoginWeekCase{"FourthDayDue", 10, false, 2, {claimed, claimed, claimed, due, later, later, later}, 201},
        LoginWeekCase{"FourthDayTomorrow", 10, true, 2, {claimed, claimed, claimed, later, later, later, later}, 201},
        LoginWeekCase{"LastWeekRepeats", 30, false, 2, {claimed, claimed, due, later, later, later, later}, 201},
        LoginWeekCase{"OneWeekOnly", 14, false, 1, {due, later, later, later, later, later, later}, 101}),
    [](const testing::TestParamInfo<LoginWeekCase>& info) { return std::string(info.param.name); });

TEST_F(MissionsPopUpTest, ClaimingTheLoginDayGrantsItOnceAndWaitsForTomorrow) {
    // The progress is set both here and in the backend's copy below, and the two agree: 20 hours
    // before Wednesday at ten is Tuesday at 14:00.
    PlayerInformation::dailyLoginProgress = {.daysCollected = 3, .nextClaim = wednesday - 20h};
    LocalBackend::UpdateUserReadOnlyData(Constants::URODK_DAILY_LOGIN_PROGRESS,
                                         R"({"daysCollected":3,"nextClaim":"2026-12-29T14:00:00Z"})", 0);
    Screen& screen = Open(Screen::InfoParams{.openInTab = Tab::DAILY_LOGIN});
    ClaimableContainer& fourth = *screen.dailyLoginUI->days.at(3)->claimableContainer;
    TapOn(fourth.Object());
    EXPECT_TRUE(fourth.customButton->denyClick) << "a second tap is refused";
    // Raising the event gets past the refused click, so the claim itself must also ignore a second
    // request while the first is under way.
    fourth.OnClaimClickAccept().Raise();
    RunFor(showSeconds);
    // Three days collected make the fourth due, worth 100 + 4 = 104 coins.
    EXPECT_EQ(BackendBalance("SC"), 400 + 104) << "once, for all the taps";
    EXPECT_EQ(PlayerInformation::dailyLoginProgress.daysCollected, 4);
    // Only the date is compared: the next claim falls on the following day, whatever its hour.
    EXPECT_EQ(floor<days>(PlayerInformation::dailyLoginProgress.nextClaim), floor<days>(wednesday) + days(1));
    EXPECT_EQ(fourth.State(), State::Claimed);
    EXPECT_TRUE(Top().Find<ItemGrantedSummaryPopUpScreeen>());
    EXPECT_FALSE(DailyLoginUI::CanClaimToday());

    // Ten o'clock plus 14 hours is midnight exactly, and the claim is open from that moment on.
    Clock::Advance(14h);
    RunFrames();
    EXPECT_TRUE(DailyLoginUI::CanClaimToday()) << "from the next midnight";
}

class MissionsPopUpPictureTest : public MissionsFixture<RevealsPictureTest> {};

TEST_P(MissionsPopUpPictureTest, EachTab) {
    Model::PlayerAchievementProgress progress;
    progress.achievements.Add("a_days", {"a_days", 40, 2, 20, 7});
    LocalBackend::SyncAchievements(progress);
    // The reset discards what the constructor set up, so Initialize and Unlock are both repeated
    // before missions are claimed and counted.
    MissionManager::ResetState();
    MissionManager::Initialize();
    MissionManager::Unlock();
    MissionManager::ClaimDailyMission("d_login");
    Add(Action::KILL_MOBS, 5);
    Add(Action::MERGE_ITEM, 2);
    // Written after the login claim, so it replaces the 10 points from that. At 45 with the first
    // chest claimed, the picture shows a chest in each state: claimed at 20, ready at 40 and out
    // of reach at 100.
    DailyGroup().totalPoints = 45;
    DailyGroup().claimedMilestones = {0};
    // 60 points light the weekly chest at 50 and leave the one at 100 dark.
    WeeklyGroup().totalPoints = 60;
    Add(Action::DAYS_SURVIVED, 4);
    // Two days collected and a claim due show the first two days claimed, the third ready and the
    // rest still to come.
    PlayerInformation::dailyLoginProgress = {.daysCollected = 2, .nextClaim = wednesday - 20h};
    // Opens on the login tab, whose picture is taken first; the loop then goes through the other
    // three in the same pop-up.
    Screen& screen = Open(Screen::InfoParams{.openInTab = Tab::DAILY_LOGIN});
    RunFor(1);
    Picture("missions_login");
    for (const auto& [tab, name] : {std::pair{Tab::DAILY, "missions_daily"}, std::pair{Tab::WEEKLY, "missions_weekly"},
                                    std::pair{Tab::ACHIEVEMENTS, "missions_achievements"}}) {
        screen.ChangeTab(tab);
        // A second for the tab to come to rest before its picture is taken.
        RunFor(1);
        Picture(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionsPopUpPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
