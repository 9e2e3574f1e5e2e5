/*
 * Drives the scavenge panel through its phases: the question, opening the container, merging the
 * finds and confirming. The helper takes a test as far as the merge, after which the finds land in
 * the backpack's staging row and the confirm button sells what is left there. Tests watch the
 * panel's callbacks through counters and check the log, the captions, the input lock and the row.
 * The phases must be called in order, with time between them for their animations, as each builds
 * on the screen the previous one left.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/day_event_fixture.h"
#include "content/gameplay/backpack_items.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_ui.h"
#include "merge/merge_item.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Generous enough for a phase's texts, slides and landings to finish before the state is read.
constexpr double settle = 3;

DayStageLog Said(const std::string& text) {
    DayStageLog log;
    log.description = text;
    return log;
}

/// The scavenge's panel on the day-event screen, with the run's backpack screen over the shipped grid.
class ScavengePanelTest : public DayEventTest {
protected:
    // The scripted analytics replace the device's service for this test alone; the destructor
    // restores it.
    ScavengePanelTest() : DayEventTest(1920, true), analytics(Device::Install<ScriptedAnalytics>()) {
        panel = &screen->GetExpeditionScavengeEventUI();
        panel->OnFlowEnded = [this] { ++flowsEnded; };
        panel->OnGreenButtonPressed = [this] { ++greenPresses; };
        // The sale event is static and shared by all panels, so this handler is keyed by the
        // fixture and removed in the destructor, before the vector it fills is gone.
        ExpeditionScavengeEventUI::OnSellItem.Add(this, [this](int price, Vec3, float radius) {
            sold.push_back(price);
            EXPECT_EQ(radius, ExpeditionScavengeEventUI::saleSpawnRadius);
        });
        RunFrames();
        // The day's advance button starts the event, and the panel's phases are then called on the
        // screen it leaves.
        Tap("advance");
    }
    ~ScavengePanelTest() override {
        ExpeditionScavengeEventUI::OnSellItem.Remove(this);
        Device::Restore<Analytics>();
    }

    /// The container is searched and found full: the player opens it and the luck lands in the row.
    void OpenAndRoll(std::vector<MergeItemToInstantiate> rolled) {
        // Takes the panel through the question, the opening and the roll in the order the game
        // would. It returns right after the merge phase has begun, without running a frame, so
        // callers can still look at the row before anything has landed.
        panel->InitializeContainerOpenQuestionPhase(Said("A crate by the road."), {.buttonText = "Ignore"},
                                                    {.buttonText = "Search"});
        RunFor(settle);
        panel->CompleteChoiceEvent();
        panel->InitializeOpenPhase();
        RunFor(settle);
        // A real tap on the green button, which is what raises the press counter; the roll is then
        // handed over by the test.
        Tap("action");
        panel->InitializeMergePhase(&backpackSettings, std::move(rolled), LuckType::GoodTwo, 2,
                                    DayNightCycleSystem::DayStage::Morning);
    }

    ScriptedAnalytics& analytics;
    // A find locked by an ad lies in the row like the others but does not belong to the player
    // yet, so the sale must pass it over.
    static MergeItemToInstantiate Rolled(const char* id, int tier, bool lockedByAD = false) {
        return {
            .mergeItemTemplate = &BackpackItemTemplate(id, tier), .position = rolledPosition, .lockedByAD = lockedByAD};
    }
    // Needs the run's backpack screen to exist, as it is read through the shared instance.
    static int Staged() { return static_cast<int>(BackpackUI::Instance->GetStagingAreaItems().size()); }

    static constexpr int rolledPosition = 800;
    ExpeditionScavengeEventUI* panel = nullptr;
    int flowsEnded = 0;
    int greenPresses = 0;
    std::vector<int> sold;
};

TEST_F(ScavengePanelTest, LeavingTheContainerSendsTheHeroOnWithTheLeavingCaption) {
    int completed = 0;
    panel->InitializeContainerOpenQuestionPhase(Said("A crate by the road."), {.buttonText = "Ignore"},
                                                {.buttonText = "Search"});
    RunFor(settle);
    EXPECT_TRUE(Tappable("left"));
    // The advance button waits off its shown place during the question, so the only ways on are
    // the two choices.
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::hiddenButtonY);

    // The callback is not due at once: the caption runs first, and the count is checked after the
    // wait to show that it came exactly once.
    panel->ChoseLeft(Said("You walk on."), [&completed] { ++completed; });
    EXPECT_TRUE(screen->AdvanceDotsTextAnimator().IsAnimating());
    EXPECT_EQ(Caption("advance"), "Leaving");
    RunFor(settle);
    EXPECT_EQ(completed, 1);
    // One entry for the crate and one for walking on.
    EXPECT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::shownButtonY);

    // Ends the leaving state: the dots stop and the button gets its usual caption back for the
    // next event.
    panel->Complete();
    EXPECT_FALSE(screen->AdvanceDotsTextAnimator().IsAnimating());
    EXPECT_EQ(Caption("advance"), "Explore");
}

TEST_F(ScavengePanelTest, AFindOpensTheBagAndTheConfirmSellsWhatWasLeftInTheRow) {
    OpenAndRoll({Rolled("crossbow", 1), Rolled("bomb", 2, true), Rolled("slingshot", 3)});
    EXPECT_EQ(greenPresses, 1) << "the green press is the sub-system's signal to roll";
    RunFrames();
    // The finds are dropped in over time, so a single frame after the roll the row is still empty.
    EXPECT_EQ(Staged(), 0) << "the finds land as the container empties";
    RunFor(settle);
    EXPECT_EQ(Staged(), 3);
    EXPECT_TRUE(BackpackUI::Instance->IsOpen());
    EXPECT_TRUE(Find("confirm").IsActiveSelf());
    EXPECT_TRUE(Tappable("confirm")) << "the confirm lies above the open backpack";
    EXPECT_EQ(screen->tabRT->AnchoredPosition().y, panel->bagTabAnchorPos);
    // The prices are noted before the confirm, because the sale empties the row. Of the three
    // finds the bomb is locked by an ad, which leaves two.
    std::vector<int> forSale;
    for (const Ref<MergeItem>& item : BackpackUI::Instance->GetStagingAreaItems()) {
        if (!item->LockedByAD) forSale.push_back(item->GetSellPrice());
    }
    ASSERT_EQ(forSale.size(), 2u);

    Tap("confirm");
    RunFor(1);
    // Input is locked while the items are sold one after another, so a second tap cannot confirm
    // again or move an item in the meantime.
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the sale takes its time";
    // The order is compared as well as the amounts: items are sold in the order in which they lie
    // in the row.
    EXPECT_EQ(sold, forSale) << "an ad-locked offer is not the player's to sell";
    EXPECT_EQ(Staged(), 0);
    // After the sale the flow closes the bag, gives input back, hides the panel and writes its
    // closing line to the log.
    RunFor(settle);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_FALSE(BackpackUI::Instance->IsOpen());
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FALSE(panel->Object().IsActiveSelf());
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.back().description, "A fine haul from the old container!");
}

TEST_F(ScavengePanelTest, ARowOfAdOffersAloneIsClearedAtOnceWithoutASale) {
    OpenAndRoll({Rolled("bomb", 1, true)});
    RunFor(settle);
    const float start = Time::Now();
    // Called directly rather than tapped, so the time measured starts with the confirm itself.
    panel->Confirm();
    RunFrames();
    EXPECT_EQ(Staged(), 0) << "cleared at once";
    EXPECT_TRUE(sold.empty());
    while (flowsEnded == 0 && Time::Now() - start < settle) RunFrames();
    // The loop stops at the flow's end or after the settle time, so a flow that hangs fails here
    // instead of running for ever. The margin of 0.9 leaves room for the closing steps.
    EXPECT_LT(Time::Now() - start, ExpeditionScavengeEventUI::saleSeconds + 0.9f) << "no wait for a sale";
}

TEST_F(ScavengePanelTest, AFindThatCannotBeStagedIsReportedWithTheRollAndTheFlowGoesOn) {
    // The middle entry has a position but no template, so it cannot be turned into an item; the
    // sound ones around it show where the staging stops.
    OpenAndRoll({Rolled("crossbow", 1), {.position = rolledPosition}, Rolled("bomb", 1)});
    RunFor(settle);
    // The confirm still appears, so the player can finish the event despite the fault.
    EXPECT_TRUE(Find("confirm").IsActiveSelf());
    // The crossbow was staged before the faulty entry, and the bomb after it is not reached.
    EXPECT_EQ(Staged(), 1) << "what came before the fault is packed";
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_THAT(analytics.errors[0], HasSubstr("ExpeditionScavengeEventUI::InitializeMergePhase | Error: "));
    EXPECT_EQ(analytics.customKeys.at("luckType"), AnalyticsValue(std::string("GoodTwo")));
    // The count is that of the whole roll, not of the items staged. It is wrapped as a 64-bit
    // integer because the variant compares the held type as well as the value.
    EXPECT_EQ(analytics.customKeys.at("mergeItemsToInstantiate_Count"), AnalyticsValue(std::int64_t{3}));
    // The report names the empty entry within the roll's content, which tells a reader of the log
    // which find was at fault.
    EXPECT_THAT(std::get<std::string>(analytics.customKeys.at("mergeItemsToInstantiate_Content")),
                HasSubstr(", MergeItemPrefab is NULL, "));
}

}  // namespace
}  // namespace rm
