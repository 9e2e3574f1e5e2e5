/*
 * Exercises the operations that spend, grant and record progress, on a stopped clock and a player
 * who starts with 20 HC and 400 SC. Each test calls the back end directly, then reads balances,
 * items or stored records to see the effect. Refusals that throw go through one helper, which also
 * compares the whole written state before and after, so a half-applied operation fails even when
 * its message is right.
 */
#include "backend/local_backend_json.ipp"
#include "backend_test.h"
#include "foundation/constants.h"

namespace rm {
namespace {

using namespace ServerResponseModel;
using Backend = LocalBackend;
using Amounts = OrderedMap<std::string, int>;

class OperationsTest : public BackendTest {
protected:
    OperationsTest() {
        using namespace std::chrono;
        // Ten minutes before midnight UTC, so advancing by an hour also changes the day.
        Clock::Stop(sys_days(2026y / December / 29) + hours(23) + minutes(50));
        Start();
    }
    // The stopped clock is shared by the whole process and would carry over into later tests.
    ~OperationsTest() override { Clock::Release(); }

    static Amounts Balances() { return Backend::PlayerCtx->GetUserVirtualCurrencyDeepCopy(); }
    // Unlike the balances, this is the live list and not a snapshot, so it follows each operation.
    static std::vector<ItemInstance>& Owned() { return Backend::PlayerCtxInv->UserInventory(); }
    static Cost Price(Amounts currencies, Amounts items = {}) {
        Cost cost;
        cost.virtualCurrencies = std::move(currencies);
        cost.items = std::move(items);
        return cost;
    }
    static RewardSystem::GrantResult Grant(Amounts currencies, Amounts items = {}) {
        RewardSystem::GrantResult grant;
        grant.virtualCurrencies = std::move(currencies);
        grant.items = std::move(items);
        return grant;
    }
    /// What the auto-saver would write, to compare before and after a refusal.
    static std::string State() {
        // Both contexts are joined, so a change to either one shows.
        return JsonText<PlayerContext>::Write(*Backend::PlayerCtx) +
               JsonText<PlayerContextInventory>::Write(*Backend::PlayerCtxInv);
    }
    template <class F>
    static void ExpectRefusal(F&& operation, const std::string& message) {
        const std::string before = State();
        try {
            operation();
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& error) {
            // The whole message has to match, not just a part of it.
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_EQ(State(), before);
    }
};

TEST_F(OperationsTest, ACostIsChargedWholeOrNotAtAll) {
    // The 10 HC could be paid but 500 SC exceeds the 400 owned; charging one currency at a time
    // would leave 10 HC.
    ExpectRefusal([] { Backend::LevelUpSlot("gloves", 1, Price({{"HC", 10}, {"SC", 500}})); }, "Can`t afford");
    EXPECT_EQ(Balances().At("HC"), 20);

    Backend::GrantItem("scrap", 4);
    Backend::GrantItem("gloves_t1", 3);
    // Paying all 3 gloves removes their instance, while 3 of 4 scrap leaves one with a single use.
    const auto levels = Backend::LevelUpSlot("gloves", 2, Price({{"HC", 10}}, {{"scrap", 3}, {"gloves_t1", 3}}));
    EXPECT_EQ(levels.equippedSlotsInfo.At("gloves").level, 2);
    EXPECT_EQ(Balances().At("HC"), 10);
    ASSERT_EQ(Owned().size(), 1u);
    EXPECT_EQ(Owned()[0].ItemId, "scrap");
    EXPECT_EQ(Owned()[0].RemainingUses, 1);
    // An empty cost is free, and the levels add up: 2 + 1 = 3.
    EXPECT_EQ(Backend::LevelUpSlot("gloves", 1, {}).equippedSlotsInfo.At("gloves").level, 3);

    // Energy and ads in a cost are neither charged nor refused here, so the level goes through and
    // HC stays at 10.
    Cost energyOnly;
    energyOnly.energies["EN"] = 5;
    energyOnly.watchAd = 1;
    Backend::LevelUpSlot("vest", 1, energyOnly);
    EXPECT_EQ(Balances().At("HC"), 10);
    // One scrap is left and two are asked for.
    ExpectRefusal([] { Backend::LevelUpSlot("vest", 1, Price({}, {{"scrap", 2}})); }, "Can`t afford");
}

TEST_F(OperationsTest, GrantedItemsStackOntoOwnedOnesAndNewOnesFollow) {
    Backend::GrantItem("scrap", 1);
    // The stacked scrap comes back first though it was asked for second, with 1 + 2 = 3 uses; the
    // gloves get an instance even for an amount of 0.
    const auto granted = Backend::GrantItems({{"gloves_t1", 0}, {"scrap", 2}});
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].ItemId, "scrap");
    EXPECT_EQ(granted[0].RemainingUses, 3);
    EXPECT_EQ(granted[1].ItemId, "gloves_t1");
    EXPECT_EQ(granted[1].RemainingUses, 0);
    EXPECT_EQ(granted[1].ItemClass, "gloves");
    EXPECT_EQ(Owned().size(), 2u);
    EXPECT_TRUE(Backend::PlayerCtxInv->IsDirty());
}

TEST_F(OperationsTest, AGrantThatCannotBeAppliedWhollyChangesNothing) {
    // SC and scrap could both be granted, so the whole grant must be checked before its first part
    // is applied.
    ExpectRefusal([] { Backend::GrantRewardSystemGrantResult(Grant({{"SC", 50}}, {{"scrap", 1}, {"gun_lost", 1}})); },
                  "There is no item 'gun_lost'");
    ExpectRefusal([] { Backend::GrantRewardSystemGrantResult(Grant({{"SC", 50}, {"XP", 5}})); },
                  "The player has no balance of the currency 'XP'");
    // The price is affordable, so this also shows that a bad grant is found before the 5 HC are
    // taken.
    ExpectRefusal(
        [] { Backend::ChestOpenBuy(Item::Get("chest_t1"), Grant({}, {{"gun_lost", 1}}), Price({{"HC", 5}})); },
        "There is no item 'gun_lost'");
    ExpectRefusal([] { Backend::TalentLevelUp("luck", 10, Price({{"HC", 5}})); }, "There is no talent stat 'luck'");
    // The victory must not move the stage on either when its reward is refused.
    ExpectRefusal([] { Backend::SyncRunMainStage({.victory = true, .grantResult = Grant({{"XP", 1}})}); },
                  "The player has no balance of the currency 'XP'");
    // The values just outside the three slots, 0 to 2.
    for (int slot : {-1, 3}) {
        ExpectRefusal([&] { Backend::CollectStageChest(slot, 1, {}); },
                      "There is no stage chest slot " + std::to_string(slot));
    }
}

TEST_F(OperationsTest, BalancesAndQuantitiesStopAtTheLimit) {
    constexpr int most = std::numeric_limits<int>::max();
    // The player already has 400, so this first grant passes the limit too; a plain sum would
    // overflow the int.
    Backend::GrantVirtualCurrency("SC", most);
    Backend::GrantVirtualCurrency("SC", 1);
    EXPECT_EQ(Balances().At("SC"), most);
    Backend::GrantItems({{"scrap", most}});
    // The first grant fills a new stack to the limit, and this one has to stop there instead of
    // wrapping to a negative number.
    Backend::GrantItems({{"scrap", most}});
    EXPECT_EQ(Owned()[0].RemainingUses, most);
}

TEST_F(OperationsTest, EnergyRefillsFollowTheDaysOffersInOrder) {
    // Raises HC to 40, enough for both of the day's offers: 40 - 10 = 30, then 30 - 20 = 10.
    Backend::GrantVirtualCurrency("HC", 20);
    Backend::ReplenishEnergy("hcPurchase");
    EXPECT_EQ(Balances().At("HC"), 30);
    Backend::ReplenishEnergy("hcPurchase");
    EXPECT_EQ(Balances().At("HC"), 10);
    // The configuration lists two HC offers, so a third refill is refused for want of an offer,
    // whatever the balance.
    ExpectRefusal([] { Backend::ReplenishEnergy("hcPurchase"); }, "No more replenish left today");
    ExpectRefusal([] { Backend::ReplenishEnergy("goldPurchase"); }, "Tipo de replenish não reconhecido.");
    // Ads keep their own count, so the used-up HC offers do not block this one.
    Backend::ReplenishEnergy("adPurchase");
    ExpectRefusal([] { Backend::ReplenishEnergy("adPurchase"); }, "No more replenish left today");

    Clock::Advance(std::chrono::hours(1));  // After midnight: the first price again.
    const auto record = Backend::ReplenishEnergy("hcPurchase");
    EXPECT_EQ(Balances().At("HC"), 0);
    const auto& dates = record.At("hcPurchase");
    ASSERT_EQ(dates.size(), 2u);
    // Three refills leave two entries, today's in front. They lie a full day apart though the
    // clock moved one hour, so the entries hold days without a time.
    EXPECT_EQ(dates[0] - dates[1], std::chrono::hours(24));
    // Today's second offer is still open, but it costs 20 and the balance is 0.
    ExpectRefusal([] { Backend::ReplenishEnergy("hcPurchase"); }, "Cannot Afford");
}

TEST_F(OperationsTest, TheThirdStageChestCompletesTheSet) {
    EXPECT_FALSE(Backend::CollectStageChest(0, 2, Grant({{"SC", 10}})).collectedAll);
    EXPECT_EQ(Balances().At("SC"), 410);
    ExpectRefusal([] { Backend::CollectStageChest(0, 3, {}); }, "Already collected");
    // Slots are taken in the order 0, 2, 1: the set is complete when all three are filled, not
    // when the last slot is.
    EXPECT_FALSE(Backend::CollectStageChest(2, 3, {}).collectedAll);
    const auto last = Backend::CollectStageChest(1, 4, Grant({}, {{"scrap", 1}}));
    EXPECT_TRUE(last.collectedAll);
    // Completing the set moves the stage from 0 to 1 and empties the slots.
    EXPECT_EQ(last.updatedCollectableChestProgress.stageId, 1);
    for (const auto& slot : last.updatedCollectableChestProgress.chestsCollected) EXPECT_FALSE(slot);
    EXPECT_EQ(last.itemInstances.size(), 1u);
    // Slot 1 was the last one taken, and it can be taken again in the new set.
    EXPECT_FALSE(Backend::CollectStageChest(1, 1, {}).collectedAll);
}

TEST_F(OperationsTest, ChestsOpenOnlyWhenPaidOrFreeAgain) {
    // These three refusals return an empty result instead of throwing: an item that is no chest,
    // no item, and a price of 21 HC against 20.
    EXPECT_FALSE(Backend::ChestOpenBuy(Item::Get("scrap"), Grant({{"SC", 5}}), {}));
    EXPECT_FALSE(Backend::ChestOpenBuy(nullptr, {}, {}));
    EXPECT_FALSE(Backend::ChestOpenBuy(Item::Get("chest_t1"), Grant({{"SC", 5}}), Price({{"HC", 21}})));
    EXPECT_EQ(Balances(), (Amounts{{"HC", 20}, {"SC", 400}}));
    const auto bought =
        Backend::ChestOpenBuy(Item::Get("chest_t1"), Grant({{"SC", 5}}, {{"scrap", 2}}), Price({{"HC", 20}}));
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->itemInstances.size(), 1u);
    EXPECT_EQ(Balances(), (Amounts{{"HC", 0}, {"SC", 405}}));

    EXPECT_FALSE(Backend::ChestOpenAdFree(Item::Get("scrap"), {}));
    // The first free opening needs no wait and starts the interval of 3600 seconds.
    ASSERT_TRUE(Backend::ChestOpenAdFree(Item::Get("chest_t1"), {}));
    Clock::Advance(std::chrono::seconds(3594));
    EXPECT_FALSE(Backend::ChestOpenAdFree(Item::Get("chest_t1"), Grant({{"SC", 5}})));
    EXPECT_EQ(Balances().At("SC"), 405);
    // Now 3595 seconds have passed and the chest opens, so the wait may fall 5 seconds short; at
    // 3594 it was still refused.
    Clock::Advance(std::chrono::seconds(1));
    const auto free = Backend::ChestOpenAdFree(Item::Get("chest_t1"), Grant({{"SC", 5}}));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->playerFreeChestInfo.lastCollectedChests->At("chest_t1"), Clock::UtcNow());
    EXPECT_EQ(Balances().At("SC"), 410);
}

TEST_F(OperationsTest, ARunMovesTheStageOnOrKeepsTheBestDay) {
    Backend::SyncRunMainStage({.day = 6});
    // An earlier day does not lower the record of 6.
    EXPECT_EQ(Backend::SyncRunMainStage({.day = 4}).stageProgress.dayRecord, 6);
    // Winning starts the next stage with a record of 0; the 9 belongs to the stage just left.
    const auto won = Backend::SyncRunMainStage({.day = 9, .victory = true, .grantResult = Grant({}, {{"scrap", 3}})});
    EXPECT_EQ(won.stageProgress.stageId, 1);
    EXPECT_EQ(won.stageProgress.dayRecord, 0);
    EXPECT_EQ(won.itemInstances.at(0).RemainingUses, 3);
    // The progress has to be stored as well as returned.
    EXPECT_EQ(Backend::GetUserReadOnlyDataParsedOrDefault<StageProgress>("stage_progress")->stageId, 1);
}

TEST_F(OperationsTest, AReplayOfAClearedStagePaysAndLeavesTheProgressAlone) {
    Backend::SyncRunMainStage({.stageId = 0, .victory = true});
    Backend::SyncRunMainStage({.stageId = 1, .day = 2});
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory);
        // Day 5 beats the record of 2, so a replay wrongly written to the current stage would
        // show.
        const auto replay =
            Backend::SyncRunMainStage({.stageId = 0, .day = 5, .victory = victory, .grantResult = Grant({{"SC", 40}})});
        EXPECT_EQ(replay.stageProgress.stageId, 1);
        EXPECT_EQ(replay.stageProgress.dayRecord, 2);
        EXPECT_EQ(Backend::GetUserReadOnlyDataParsedOrDefault<StageProgress>("stage_progress")->dayRecord, 2);
    }
    // Both replays pay, the lost one too: 400 + 2 * 40 = 480.
    EXPECT_EQ(Balances().At("SC"), 480);
}

TEST_F(OperationsTest, TalentLevelsFillATierThenStartTheNext) {
    ExpectRefusal([] { Backend::TalentLevelUp("attack", 2, Price({{"SC", 401}})); }, "Cant afford");
    TalentProgression progression;
    // With a cap of 2 for each stat, a tier takes 6 levels; after these five, defense stands at 1
    // and the tier is still open.
    for (const char* stat : {"attack", "health", "attack", "defense", "health"}) {
        progression = Backend::TalentLevelUp(stat, 2, Price({{"SC", 10}}));
        EXPECT_EQ(progression.currentTier, 0) << stat;
    }
    progression = Backend::TalentLevelUp("defense", 2, Price({{"SC", 10}}));
    // The total level keeps counting across tiers, while the stat levels return to 0.
    EXPECT_EQ(progression.level, 6);
    EXPECT_EQ(progression.currentTier, 1);
    EXPECT_EQ(progression.statLevels, (Amounts{{"attack", 0}, {"health", 0}, {"defense", 0}}));
    // Six levels at 10 SC each were paid; the refused attempt cost nothing.
    EXPECT_EQ(Balances().At("SC"), 340);
}

TEST_F(OperationsTest, DailyRecordsAreDatedOnTheDevicesUtcClock) {
    const auto [login, items] = Backend::CollectDailyLogin(Grant({}, {{"scrap", 1}}));
    EXPECT_EQ(login.daysCollected, 1);
    // The next claim is a full day after this moment, not the coming midnight.
    EXPECT_EQ(login.nextClaim, Clock::UtcNow() + std::chrono::days(1));
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(Backend::CollectDailyLogin({}).first.daysCollected, 2);

    const auto gifts = Backend::CollectedPrivilegeDailyGift("free", Grant({{"HC", 5}}));
    // A gift is dated by its day alone, so 23:50 is cut back to 00:00.
    EXPECT_EQ(gifts.lastCollectedDates.At("free"), std::chrono::floor<std::chrono::days>(Clock::UtcNow()));
    EXPECT_EQ(Balances().At("HC"), 25);

    ChestsMilestonesProgress milestones;
    milestones.chestMilestones["chest_t1"]["ten"] = 4;
    Backend::SyncChestsMilestonesProgress(milestones);
    // Reads the milestones back from their stored text, so both writing and parsing are covered.
    EXPECT_EQ(Backend::GetUserReadOnlyDataParsedOrDefault<ChestsMilestonesProgress>("chests_milestones_progress")
                  ->GetMilestoneProgress("chest_t1", "ten"),
              4);
    const UserDataRecord& record = Backend::PlayerCtx->UserReadOnlyData().At("chests_milestones_progress");
    EXPECT_EQ(record.Permission, 0);
    // The record itself keeps the exact time, unlike the gift's date.
    EXPECT_EQ(record.LastUpdated, Clock::UtcNow());
}

}  // namespace
}  // namespace rm
