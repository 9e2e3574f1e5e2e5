/*
 * Plays battles through the fixture and checks what they do to the panel, the backpack, the hero,
 * the day's log and the purse. A typical test sets coins, pools and the ad switch first and then
 * calls Start, so the chest is already filled by those rules. FightAndWin finishes the battle, and
 * another ArriveAndOpen on the same scene begins the run's next one, with the used free rolls and
 * the risen price carried over. Ended battles are collected in a list, which stays empty until the
 * event hands the day back.
 */
#include "run/events/battle_system.h"

#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/icon_text_display.h"
#include "run/events/battle_day_fixture.h"

namespace rm::battle_day {
namespace {

using DayStage = DayNightCycleSystem::DayStage;

class BattleSystemTest : public BattleDayTest {
protected:
    BattleSystemTest() { battleEnded.clear(); }

    // Subscribes between loading and starting: the battle does not exist earlier, and later an
    // ending could be missed. The last flag goes into StartSystem and should come back through
    // StageEnded.
    void Start(bool last = false) {
        Load();
        battle->StageEnded.Add(this, [this](bool isLast) { battleEnded.push_back(isLast); });
        ArriveAndOpen(DayStage::Afternoon, 2, last);
    }

    /// Every staged offer's template and lucky mark, left to right as they came.
    std::vector<std::pair<const Template*, bool>> Offered(std::size_t from = 0) const {
        // Templates are compared by address, so an expectation names the very template and not one
        // that merely looks alike.
        std::vector<std::pair<const Template*, bool>> offered;
        // A start index at or past the end gives an empty list.
        for (std::size_t index = from; index < backpack->offered.size(); ++index) {
            offered.emplace_back(backpack->offered[index].mergeItemTemplate, backpack->offered[index].isLucky);
        }
        return offered;
    }

    /// The chip under the roll button's caption.
    std::string RollLowerText() const {
        // The module is dereferenced at once, so the roll button must have one named "outcome".
        const GOModuleSceneObject& outcome = *panel->rollButtonModular->GetModule<GOModuleSceneObject>("outcome");
        return outcome.Object().Get<IconTextDisplay>().descriptionText->Content();
    }

    // The fight is on three seconds after the merge phase ends, so four are enough before the
    // kills. The eight seconds afterwards cover the victory, the reward in the log and the day
    // going on.
    void FightAndWin() {
        panel->CompleteMergePhase();
        RunFor(4);
        KillAll();
        RunFor(8);
    }

    std::vector<bool> battleEnded;
};

// Takes the starting steps one by one instead of calling Start, because the state between them is
// checked too.
TEST_F(BattleSystemTest, ABattleRunsFromTheChestToTheVictoryAndHandsTheDayBack) {
    Load();
    battle->StageEnded.Add(this, [this](bool isLast) { battleEnded.push_back(isLast); });
    battle->ApplyConfig(&config);
    battle->PreStartSystem();
    EXPECT_EQ(battle->Icon(), difficulty.sprite);
    battle->StartSystem(DayStage::Afternoon, 2, false);

    // The hero runs on a faster clock to the chest, and auto-save is off until the victory.
    EXPECT_FALSE(autoSave);
    EXPECT_TRUE(hero->running);
    EXPECT_EQ(Time::Scale(), BattleSystem::quickRunTimeScale);
    EXPECT_TRUE(chest->IsActiveSelf());
    // The single wave holds four zombies, and the total is known before any of them is met.
    EXPECT_EQ(BattleSystem::MaxEnemies, 4);
    RunFor(6);
    EXPECT_FALSE(hero->running);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(hero->scrolling);
    EXPECT_EQ(hero->pose, "Idle");
    EXPECT_NEAR(chest->LocalPosition().y, heroY.Value() + BattleSystem::chestAboveHero, 1e-3);
    EXPECT_TRUE(panel->Object().IsActiveSelf());
    EXPECT_FALSE(day->advanceShown);

    // The chest's clip has ended: the green button opens it.
    EXPECT_TRUE(day->actionShown);
    EXPECT_EQ(day->action->CurrentUnpressedText(), "Open");
    EXPECT_TRUE(backpack->containerShown);
    Press(*day->action);
    RunFor(2);
    EXPECT_TRUE(backpack->open);
    EXPECT_EQ(backpack->openedWith.Get(), &settings);
    // The parentheses choose the vector's count-and-value constructor: three equal offers. The
    // first battle of a run has no cell piece among them.
    EXPECT_EQ(Offered(), (std::vector<std::pair<const Template*, bool>>(3, {&bombs.Tier(1), false})));
    EXPECT_FALSE(chest->IsActiveSelf());
    EXPECT_TRUE(panel->BattleButton().Object().IsActiveSelf());
    // The glow belongs to hard battles, and the fixture sets the difficulty's type to Hard.
    EXPECT_TRUE(panel->battleButtonHardBattleGlow->IsActiveSelf());
    EXPECT_EQ(RunSessionManager::Context, "Battle System Bag Open");

    // The go: what is left in the row is sold, the camera moves and the fight starts.
    panel->CompleteMergePhase();
    RunFor(1);
    // Nothing was placed in the backpack, so all three tier-one items are sold, each as a flight
    // of its own.
    EXPECT_EQ(coins->flights, (std::vector{ActiveMergeItem::tierOneSellPrice, ActiveMergeItem::tierOneSellPrice,
                                           ActiveMergeItem::tierOneSellPrice}));
    // One second in, the sale is done but the fight has not begun. Two seconds later it has, which
    // pins the order of the two.
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    RunFor(2);
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    EXPECT_TRUE(spawner->IsEnabled());
    EXPECT_EQ(raised, std::vector<std::string>{"will begin"});
    EXPECT_TRUE(panel->battleItemsActivationUI->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(panel->battleProgressFillImage->fillAmount, 0);

    EnemyKillable::OnEnemyKilled.Raise(nullptr);
    EXPECT_EQ(RunSessionManager::Context, "Battle System Fight Killed First Enemy");
    // One of four enemies is down, so the bar stands at 1 / 4.
    EXPECT_FLOAT_EQ(panel->battleProgressFillImage->fillAmount, 0.25f);
    KillAll();
    RunFrames(2);
    // The order matters: the last kill is announced before the victory.
    EXPECT_EQ(raised, (std::vector<std::string>{"will begin", "all killed", "won"}));
    EXPECT_TRUE(autoSave);
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    EXPECT_FALSE(spawner->IsEnabled());
    EXPECT_EQ(scModifier.value, 10);  // 0.5 of the wave's worth of the stage's 20
    // Auto-save is already on and the reward already computed, yet the day has not been handed
    // back at this point.
    EXPECT_TRUE(battleEnded.empty());

    // The reward shows in the log and the hero walks on; then the day goes on.
    RunFor(6);
    ASSERT_EQ(day->logs.size(), 1u);
    EXPECT_EQ(day->logs[0].dayStage, DayStage::Afternoon);
    EXPECT_EQ(day->logs[0].day, 2);
    // The configuration grants neither merchant coins nor ammo, so the currency modifier stands
    // alone.
    EXPECT_EQ(day->logs[0].modifiers, std::vector<Ref<OutcomeModifier>>{&scModifier});
    EXPECT_EQ(hero->pose, "Walking");
    EXPECT_TRUE(hero->scrolling);
    EXPECT_FALSE(barricade->IsActiveSelf());
    EXPECT_FALSE(panel->Object().IsActiveSelf());
    EXPECT_TRUE(day->advanceShown);
    EXPECT_EQ(battleEnded, std::vector<bool>{false});
    EXPECT_TRUE(battle->Offers().empty());
}

TEST_F(BattleSystemTest, AutoSaveStaysOffWhenTheFightIsNotWon) {
    Start();
    panel->CompleteMergePhase();
    // Nobody is killed in these thirty seconds, so time alone must neither end the fight nor turn
    // saving back on.
    RunFor(30);
    EXPECT_FALSE(autoSave);
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
}

TEST_F(BattleSystemTest, FreeRollsLastTheRunAndPaidOnesRiseInPrice) {
    // The stat grants two free rolls for the whole run, not for each battle.
    stats.GetStatByType(&freeRollType).Initialize(2);
    priceMultiplier.SetValue(1.5f);
    runCoins.SetValue(1000);
    Start();
    std::vector<int> prices;
    for (int roll = 0; roll < 3; ++roll) {
        // Read before rolling, since the roll itself moves the price on.
        prices.push_back(battle->NextRollCost());
        panel->Roll();
    }
    FightAndWin();
    // The next battle of the run goes on where this one stopped.
    ArriveAndOpen();
    for (int roll = 0; roll < 3; ++roll) {
        prices.push_back(battle->NextRollCost());
        panel->Roll();
    }
    // Two rolls are free. The paid ones cost 10, 15, 20 and 25 before the multiplier; times 1.5
    // that is 15, 22.5, 30 and 37.5, and the fraction is dropped. The first battle ends after the
    // 15, and the second carries on at 22 instead of starting over.
    EXPECT_EQ(prices, (std::vector{0, 0, 15, 22, 30, 37}));
    EXPECT_EQ(BattleSystem::TotalFreeRerollsUsed, 2);
    EXPECT_EQ(BattleSystem::TotalPaidRerollsUsed, 4);
    // The first battle sold its three chest items and three rolls.
    EXPECT_EQ(runCoins.Value(), 1000 + 6 * ActiveMergeItem::tierOneSellPrice - (15 + 22 + 30 + 37));
}

TEST_F(BattleSystemTest, ARollAddsToTheRowAndAnAdRollAddsTwo) {
    // Exactly the price of the first roll: it leaves nothing for the second, which costs 15.
    runCoins.SetValue(10);
    RunSessionManager::CanShowAds = true;
    Start();
    panel->Roll();
    // Three items from the chest and one from the roll.
    EXPECT_EQ(backpack->items.size(), 4u);
    EXPECT_EQ(backpack->offered.back().position, BattleSystem::rolledItemPosition);

    // Out of coins: the button is denied and shows the price it cannot pay, then turns into the ad roll.
    EXPECT_TRUE(panel->RollButton().denyClick);
    EXPECT_FALSE(panel->rollWatchAd);
    EXPECT_EQ(RollLowerText(), "<color=#fa3334>15</color>");
    RunFor(3);
    EXPECT_TRUE(panel->rollWatchAd);
    EXPECT_FALSE(panel->RollButton().denyClick);
    // Both of the battle's two ad rolls are still left.
    EXPECT_EQ(RollLowerText(), "<color=green>2</color>/2");
    // A finished ad counts by its placement name. One shown for something else adds nothing, while
    // the roll's own adds two items, from 4 to 6.
    panel->OnAdDisplaySuccess("another_placement");
    EXPECT_EQ(backpack->items.size(), 4u);
    panel->OnAdDisplaySuccess(std::string(BattleEventUI::ROLL_AD_REWARDED));
    EXPECT_EQ(backpack->items.size(), 6u);
    // The two items together count as one ad roll.
    EXPECT_EQ(BattleSystem::TotalAdRerollsUsed, 1);
}

TEST_F(BattleSystemTest, AnAdRollWithNoAdReadyOnlySaysSo) {
    RunSessionManager::CanShowAds = true;
    std::vector<std::string> shown;
    toasts.OnRequestPushToast.Add(this, [&shown](const std::string& key, const std::any&) { shown.push_back(key); });
    Start();
    // Gives the denied button time to turn into the ad roll, which the next check requires.
    RunFor(3);
    ASSERT_TRUE(panel->rollWatchAd);
    panel->Roll();
    panel->RollDeny();
    // The failed ad roll and the denied click each push their own message, in the order they were
    // made.
    EXPECT_EQ(shown, (std::vector<std::string>{"sys_toast_ad_notavailable", "sys_toast_igc_notenough"}));
    // Neither of them put an item into the row, so the chest's three remain.
    EXPECT_EQ(backpack->items.size(), 3u);
}

TEST_F(BattleSystemTest, TheChestHoldsACellPieceFromTheRunsSecondBattleWhileNothingIsFixed) {
    Start();
    EXPECT_EQ(backpack->offered.size(), 3u);
    FightAndWin();
    // Cleared so that the checks see just what the next chest brings.
    backpack->offered.clear();
    ArriveAndOpen();
    ASSERT_EQ(backpack->offered.size(), 3u);
    // The piece comes first and has a position of its own. The chest still holds three items, so
    // it takes the place of one drawn from the pool.
    EXPECT_EQ(backpack->offered[0].mergeItemTemplate, &cellPiece);
    EXPECT_EQ(backpack->offered[0].position, BattleSystem::chestPiecePosition);
    FightAndWin();
    backpack->offered.clear();
    // One fixed item is enough to keep the cell piece out. It takes the first place and the pool
    // fills the other two.
    items.initialContainerItems = {&bombs.Tier(2)};
    ArriveAndOpen();
    EXPECT_EQ(Offered(), (std::vector<std::pair<const Template*, bool>>{
                             {&bombs.Tier(2), false}, {&bombs.Tier(1), false}, {&bombs.Tier(1), false}}));
}

TEST_F(BattleSystemTest, FixedItemsComeFirstAndAnyOfferMayTurnLucky) {
    // Traced through: the fixed tier 2 comes out as a lucky tier 3, the tier 4 stays as it is
    // without the mark, and the pool's tier 1 becomes a lucky tier 2. The roll sequence then turns
    // its tier 3 into a lucky tier 4.
    items.initialContainerItems = {&bombs.Tier(2), &bombs.Tier(4)};
    items.rollItemSequence = {&bombs.Tier(3)};
    // A chance of 1 takes the luck out of it: every offer that has a next tier rises.
    items.luckyItemChance = 1;
    Start();
    panel->Roll();
    panel->Roll();
    // A tier-four item cannot rise; the third chest item and the second roll come from the pool.
    EXPECT_EQ(Offered(), (std::vector<std::pair<const Template*, bool>>{{&bombs.Tier(3), true},
                                                                        {&bombs.Tier(4), false},
                                                                        {&bombs.Tier(2), true},
                                                                        {&bombs.Tier(4), true},
                                                                        {&bombs.Tier(2), true}}));
}

TEST_F(BattleSystemTest, AdOffersComeAtMostTwiceABattleAndEachKindOnce) {
    RunSessionManager::CanShowAds = true;
    // Four rolls cost 10 + 15 + 20 + 25 = 70, so no price gets in the way.
    runCoins.SetValue(1000);
    // Makes each roll try for an ad offer, so a missing one is due to the limits and not to
    // chance.
    items.rollAdItemChance = 1;
    // Replaces the fixture's pool, leaving the cell item as the sole kind that can be drawn.
    settings.adOfferTypePool = {};
    settings.adOfferTypePool.Add(AdOfferType::CellItem, 1);
    Start();
    for (int roll = 0; roll < 4; ++roll) panel->Roll();
    std::vector<const Template*> adOffers;
    for (const MergeItemToInstantiate& offer : backpack->offered) {
        // The chest's items and the ordinary rolls are in the same list; the ad lock tells the
        // offers apart.
        if (!offer.lockedByAD) continue;
        EXPECT_EQ(offer.position, BattleSystem::adOfferPosition);
        adOffers.push_back(offer.mergeItemTemplate);
    }
    // With fewer than three items placed, a cell piece or a match becomes an item a tier up, and only once.
    EXPECT_EQ(adOffers, std::vector<const Template*>{&bombs.Tier(2)});
}

TEST_F(BattleSystemTest, AnAdOfferSuitsWhatTheBackpackHolds) {
    // Each case allows one kind of offer and names what it must turn into, given three placed
    // tier-two bombs and, in the last case, three cell pieces as well.
    const struct {
        AdOfferType kind;
        bool allThreeCellPiecesPlaced;
        const Template* offer;
    } cases[] = {
        {AdOfferType::ContextualItem, false, &bombs.Tier(2)},  // a copy of a placed tier-two item
        {AdOfferType::CellItem, false, &cellPiece},
        {AdOfferType::CellItem, true, &bombs.Tier(2)},  // a match or a tier up, which are the same here
    };
    RunSessionManager::CanShowAds = true;
    runCoins.SetValue(1000);
    items.rollAdItemChance = 1;
    for (const auto& [kind, allPieces, offer] : cases) {
        settings.adOfferTypePool = {};
        settings.adOfferTypePool.Add(kind, 1);
        // A fresh runtime for each case, so that the items and pieces placed by the case before do
        // not count.
        MergeSystemRuntime::Start(&settings);
        Start();
        MergeGridSO& grid = MergeSystemRuntime::instance->RuntimeGrid();
        // Three placed items are the least at which a cell offer is no longer turned into
        // something else.
        for (const Vec2Int cell : {Vec2Int{2, 1}, Vec2Int{3, 1}, Vec2Int{4, 1}}) {
            ASSERT_TRUE(grid.PlaceItem(cell, Instantiate<MergeItem>(&bombs.Tier(2))));
        }
        // Three pieces of three cells each: one lying from (3, 0) to (5, 0) and two standing from
        // (0, 3) and (6, 3). None of them touches another or the bombs in row 1.
        if (allPieces) {
            const std::vector<std::vector<Vec2Int>> shapes{
                {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}}};
            const Vec2Int places[] = {{3, 0}, {0, 3}, {6, 3}};
            for (std::size_t index = 0; index < shapes.size(); ++index) {
                auto& piece = Instantiate<CellMergeItem>(&cellPiece);
                piece.SetShapeOffsets(shapes[index]);
                ASSERT_TRUE(grid.PlaceCellItem(places[index], piece));
            }
            ASSERT_EQ(grid.ThreePiecesCellsPlaced(), 3);
        }
        panel->Roll();
        // An assertion, so the run stops at the first case without an ad offer. The kind is
        // printed to tell the cases apart.
        ASSERT_TRUE(backpack->offered.back().lockedByAD) << static_cast<int>(kind);
        EXPECT_EQ(backpack->offered.back().mergeItemTemplate, offer) << static_cast<int>(kind);
        // Start loads the scene anew in the next round, so this one has to be gone by then.
        Scenes::Unload("Test");
        RunFrames(2);
    }
}

TEST_F(BattleSystemTest, ATierUpOfALastTierItemIsNoOfferAndDoesNotCount) {
    RunSessionManager::CanShowAds = true;
    runCoins.SetValue(1000);
    items.rollAdItemChance = 1;
    // Tier four has no next template, so raising an item drawn from this pool yields nothing to
    // offer.
    loadout.loadoutItemPool = {};
    loadout.loadoutItemPool.Add(&bombs.Tier(4), 1);
    Start();
    panel->Roll();
    // With tier one back in the pool the same kind of offer can succeed. It appears on the second
    // roll, which shows that the failed try did not use up the kind.
    loadout.loadoutItemPool = {};
    loadout.loadoutItemPool.Add(&bombs.Tier(1), 1);
    panel->Roll();
    EXPECT_EQ(std::count_if(backpack->offered.begin(), backpack->offered.end(),
                            [](const MergeItemToInstantiate& offer) { return offer.lockedByAD; }),
              1);
    EXPECT_EQ(backpack->offered.back().mergeItemTemplate, &bombs.Tier(2));
}

TEST_F(BattleSystemTest, TheEndWaitsForPendingConditionsButNotForever) {
    Start();
    panel->CompleteMergePhase();
    RunFor(4);
    // Registers one pending condition, which holds the ending back even though every enemy is
    // dead.
    BattleSystem::WaitForBattleEndCondition();
    KillAll();
    RunFor(1);
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    BattleSystem::MarkConditionCompleted();
    RunFrames(2);
    EXPECT_FALSE(BattleSystem::IsBattleHappening);

    ArriveAndOpen();
    panel->CompleteMergePhase();
    RunFor(4);
    // This condition is never completed. The wait gives up after three seconds: the battle is
    // still on at 2.9 and over at 3.1.
    BattleSystem::WaitForBattleEndCondition();
    KillAll();
    RunFor(2.9);
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    RunFor(0.2);
    // The report names how many conditions were left, here the single one from above.
    ExpectError("Timeout while waiting for end conditions. Still pending: 1");
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
}

TEST_F(BattleSystemTest, TheVictoryPaysRoundedCoinsAndWhatTheBattleAdds) {
    // The modifiers are listed in the order they must appear in the log: coins, then merchant
    // coins, then ammo.
    struct Case {
        Vec2 worth;
        int merchantCoins;
        bool ammo;
        int coins;
        std::vector<Ref<OutcomeModifier>> modifiers;
    };
    // Worths times the stage's 4 coins: halves go to the even neighbour.
    const std::vector<Case> cases{
        {{0.625f, 0.625f}, 0, false, 2, {&scModifier}},
        {{0.875f, 0.875f}, 3, false, 4, {&scModifier, &merchantModifier}},
        {{1.5f, 1.5f}, 2, true, 6, {&scModifier, &merchantModifier, &ammoModifier}},
    };
    // With 4 coins the worths give 0.625 * 4 = 2.5, paid as 2, then 0.875 * 4 = 3.5, paid as 4,
    // and 1.5 * 4 = 6. These fractions are exact in binary, so the halves are true ties.
    stage.battleVictoryBaseSoftCurrency = 4;
    Load();
    for (const Case& test : cases) {
        // The cases are successive battles on one scene, so the assets are changed before the next
        // battle starts and reads them.
        zombies.baseSoftCurrencyVictoryMultiplier = test.worth;
        config.merchantCoinsOnVictory = test.merchantCoins;
        config.giveAmmoOnVictory = test.ammo;
        day->logs.clear();
        ArriveAndOpen();
        FightAndWin();
        EXPECT_EQ(scModifier.value, test.coins);
        ASSERT_EQ(day->logs.size(), 1u);
        EXPECT_EQ(day->logs[0].modifiers, test.modifiers);
        // Compared only where merchant coins are granted, since otherwise the modifier is not part
        // of the reward.
        if (test.merchantCoins > 0) EXPECT_EQ(merchantModifier.value, test.merchantCoins);
    }
}

TEST_F(BattleSystemTest, TheRunsLastBattleLeavesTheHeroWhereHeStands) {
    Start(true);
    FightAndWin();
    // The reward is still logged. What differs from other battles is that the hero does not walk
    // on, the barricade stays up and the offers are kept.
    ASSERT_EQ(day->logs.size(), 1u);
    EXPECT_EQ(hero->pose, "Idle");
    EXPECT_FALSE(hero->scrolling);
    EXPECT_TRUE(barricade->IsActiveSelf());
    EXPECT_EQ(battleEnded, std::vector<bool>{true});
    EXPECT_FALSE(battle->Offers().empty());
}

TEST_F(BattleSystemTest, AForeignConfigurationLeavesTheKeptOne) {
    Load();
    // A plain base configuration is not a battle one. Like null, it is ignored instead of clearing
    // what was set before.
    StageSystemConfig foreign{"sleep"};
    battle->ApplyConfig(&config);
    battle->ApplyConfig(&foreign);
    battle->ApplyConfig(nullptr);
    EXPECT_EQ(battle->BattleConfig().Get(), &config);
}

}  // namespace
}  // namespace rm::battle_day
