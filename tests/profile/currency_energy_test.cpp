/*
 * Tests the currency balances and the energy meter, which report what happens to them through
 * static events. The fixtures subscribe with themselves as the owner and turn each event into a
 * line of text, so comparing the list checks the order of events along with the amounts. The
 * events outlive a fixture, so its destructor must remove the same owner, or a later test would
 * call into a destroyed object. Energy takes the time as an argument, which lets the tests move it
 * freely.
 */
#include "profile/mission_manager.h"
#include "profile/player_currency_info.h"
#include "profile/player_energy_info.h"
#include "profile_test.h"

namespace rm {
namespace {

using namespace std::chrono_literals;

// Logs currency events. A subtract line also records how far the gems mission stands at that
// moment, which shows whether the spend was counted before the listeners ran.
class CurrencyTest : public ProfileTest {
protected:
    CurrencyTest() {
        PlayerCurrencyInfo::OnAddCurrencyValue.Add(this, [this](int previous, PlayerCurrencyInfo::Add add) {
            events.push_back(fmt::format("add {} {} from {}", add.currencyCode, add.amount, previous));
        });
        PlayerCurrencyInfo::OnSubtractCurrencyValue.Add(
            this, [this](int previous, PlayerCurrencyInfo::Subtract subtract) {
                events.push_back(fmt::format("subtract {} {} from {} (mission at {})", subtract.currencyCode,
                                             subtract.amount, previous, GemsMission()));
            });
    }
    ~CurrencyTest() override {
        PlayerCurrencyInfo::OnAddCurrencyValue.Remove(this);
        PlayerCurrencyInfo::OnSubtractCurrencyValue.Remove(this);
    }

    // Gives 0 while there is no mission progress or no such mission, so tests that never start the
    // missions can still log a spend.
    static int GemsMission() {
        const auto* progress = MissionManager::PlayerMissionsProgress();
        const auto* mission = progress ? progress->daily.missions.Find("d_gems") : nullptr;
        return mission ? mission->currentValue : 0;
    }

    PlayerCurrencyInfo currencies{.softCurrency = 100, .hardCurrency = 80};
    std::vector<std::string> events;
};

TEST_F(CurrencyTest, CodesAreMatchedByContainmentAndUnknownOnesIgnored) {
    // A code only has to contain "HC" or "SC" to be matched, and the event carries it as given.
    // "EN" and "XX" contain neither, so they change nothing and raise no event.
    currencies.AddValue({.currencyCode = "HC", .amount = 5});
    currencies.AddValue({.currencyCode = "EN", .amount = 5});
    currencies.AddValue({.currencyCode = "bonus_SC", .amount = 7});
    currencies.SubtractValue({.currencyCode = "XX", .amount = 1});
    EXPECT_EQ(currencies.hardCurrency, 85);
    EXPECT_EQ(currencies.softCurrency, 107);
    EXPECT_THAT(events, testing::ElementsAre("add HC 5 from 80", "add bonus_SC 7 from 100"));
    EXPECT_EQ(currencies.GetCurrencyValue("SC"), 107);
    // Reading is stricter than adding: the code must match exactly, and an unknown one throws
    // instead of being ignored.
    EXPECT_THROW(currencies.GetCurrencyValue("bonus_SC"), std::out_of_range);
    EXPECT_THROW(currencies.GetCurrencyValueString("EN"), std::out_of_range);
}

TEST_F(CurrencyTest, GemsSpentCountTowardTheMissionsBeforeTheEvent) {
    Start();
    MissionManager::Initialize();
    MissionManager::Unlock();
    currencies.SubtractValue({.currencyCode = "HC", .amount = 50});
    // Soft currency does not count toward the mission, which stays at 50. The subtraction has no
    // floor either: 100 - 150 leaves -50, so refusing a spend is up to the caller.
    currencies.SubtractValue({.currencyCode = "SC", .amount = 150});
    EXPECT_EQ(currencies.hardCurrency, 30);
    EXPECT_EQ(currencies.softCurrency, -50);
    EXPECT_THAT(events, testing::ElementsAre("subtract HC 50 from 80 (mission at 50)",
                                             "subtract SC 150 from 100 (mission at 50)"));
}

TEST_F(CurrencyTest, BalancesStopAtTheLimits) {
    // 100 plus the largest int would overflow, so the balance stops at the largest int.
    currencies.AddValue({.currencyCode = "SC", .amount = std::numeric_limits<int>::max()});
    // Taking away the smallest int means adding one more than the largest int, so even negating
    // the amount as an int would overflow. The balance stops at the upper limit here too.
    currencies.SubtractValue({.currencyCode = "HC", .amount = std::numeric_limits<int>::min()});
    EXPECT_EQ(currencies.softCurrency, std::numeric_limits<int>::max());
    EXPECT_EQ(currencies.hardCurrency, std::numeric_limits<int>::max());
}

// The fixed moment from which the energy tests count, so that start dates can be compared exactly.
constexpr DateTime noon{std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + 12h};

// Sets a maximum of 30 and one energy for every 10 minutes. The spend and recharge lines read the
// current energy when the event fires, so they also show that the value has changed by then.
class EnergyTest : public EngineTest {
protected:
    EnergyTest() {
        energy.titleEnergyInfo = {.max = 30, .rechargeRateMinutes = 10};
        PlayerEnergyInfo::OnScheduleEnergyFullReminder.Add(
            this, [this](int minutes) { events.push_back("remind in " + std::to_string(minutes)); });
        PlayerEnergyInfo::OnCancelEnergyFullReminder.Add(this, [this] { events.push_back("cancel"); });
        PlayerEnergyInfo::OnRechargeEnergyValue.Add(this, [this](int previous, PlayerEnergyInfo::Recharge) {
            events.push_back(fmt::format("recharged {}->{}", previous, energy.current));
        });
        PlayerEnergyInfo::OnConsumeEnergyValue.Add(this, [this](int previous, PlayerEnergyInfo::Consume) {
            events.push_back(fmt::format("spent {}->{}", previous, energy.current));
        });
        PlayerEnergyInfo::OnNotEnoughEnergy.Add(this, [this] { events.push_back("not enough"); });
    }
    ~EnergyTest() override {
        PlayerEnergyInfo::OnScheduleEnergyFullReminder.Remove(this);
        PlayerEnergyInfo::OnCancelEnergyFullReminder.Remove(this);
        PlayerEnergyInfo::OnRechargeEnergyValue.Remove(this);
        PlayerEnergyInfo::OnConsumeEnergyValue.Remove(this);
        PlayerEnergyInfo::OnNotEnoughEnergy.Remove(this);
    }

    PlayerEnergyInfo energy;
    std::vector<std::string> events;
};

TEST_F(EnergyTest, ASpendStartsTheRechargeOnceAndRemindsOnlyFromNineteenDown) {
    energy.titleEnergyInfo.max = 20;
    energy.current = 20;
    // 15 is below the maximum, so the recharge starts at noon. The reminder covers the 5 missing
    // at 10 minutes each: 50 minutes.
    EXPECT_TRUE(energy.ConsumeEnergy({.amount = 5, .serverTime = noon}));
    // The recharge is already running, so a second spend neither moves its start date nor
    // schedules another reminder.
    EXPECT_TRUE(energy.ConsumeEnergy({.amount = 5, .serverTime = noon + 1h}));
    EXPECT_TRUE(energy.isRecharging);
    EXPECT_EQ(energy.rechargingStartDate, noon);
    EXPECT_THAT(events, testing::ElementsAre("remind in 50", "spent 20->15", "spent 15->10"));

    events.clear();
    // 11 out of 10 is refused as a whole: no energy is taken and no spend is reported.
    EXPECT_FALSE(energy.ConsumeEnergy({.amount = 11, .serverTime = noon}));
    EXPECT_EQ(energy.current, 10);
    EXPECT_THAT(events, testing::ElementsAre("not enough"));
    EXPECT_EQ(energy.GetCurrentEnergyFormatted(), "10/20");
}

TEST_F(EnergyTest, SpendsThatLeaveMuchOrStayAboveTheMaximum) {
    energy.current = 30;
    // 25 is below the maximum, which starts the recharge, but above nineteen, so no reminder is
    // scheduled.
    energy.ConsumeEnergy({.amount = 5, .serverTime = noon});
    EXPECT_TRUE(energy.isRecharging);
    // Cleared by hand, as the flag left over from the first spend would hide what the second one
    // does.
    energy.isRecharging = false;
    energy.current = 40;
    // 35 is still above the maximum of 30, so there is nothing to recharge.
    energy.ConsumeEnergy({.amount = 5, .serverTime = noon});
    EXPECT_FALSE(energy.isRecharging);
    EXPECT_THAT(events, testing::ElementsAre("spent 30->25", "spent 40->35"));
}

TEST_F(EnergyTest, RechargesWithAndWithoutTheCap) {
    struct Case {
        int current;
        int amount;
        bool cap;
        int expected;
        bool recharging;
        std::vector<std::string> events;
    };
    // With the cap, 28 + 5 stops at 30; without it, 28 + 30 reaches 58. Both end the recharge and
    // cancel the reminder before the recharge is reported. A capped recharge at the maximum and an
    // amount of 0 do nothing: no event, and the recharging flag stays set.
    const std::vector<Case> cases{
        {25, 3, true, 28, true, {"recharged 25->28"}},
        {28, 5, true, 30, false, {"cancel", "recharged 28->30"}},
        {30, 5, true, 30, true, {}},
        {28, 30, false, 58, false, {"cancel", "recharged 28->58"}},
        {10, 0, false, 10, true, {}},
    };
    for (const Case& test : cases) {
        energy.current = test.current;
        // Set before each case, so a false afterwards comes from the call itself.
        energy.isRecharging = true;
        events.clear();
        energy.RechargeEnergy({.amount = test.amount}, test.cap, true);
        EXPECT_EQ(energy.current, test.expected) << test.current << "+" << test.amount;
        EXPECT_EQ(energy.isRecharging, test.recharging) << test.current << "+" << test.amount;
        EXPECT_EQ(events, test.events) << test.current << "+" << test.amount;
    }
}

TEST_F(EnergyTest, TimeAwayGivesWholeIntervalsAndCarriesThePartRun) {
    energy.current = 25;
    energy.isRecharging = true;
    energy.rechargingStartDate = noon;
    // 37 minutes hold three whole intervals, so 25 becomes 28. The start date moves by 30 minutes
    // and not to the present, which lets the 7 minutes already run count toward the next energy.
    energy.CalculateReplenishedEnergy(noon + 37min);
    EXPECT_EQ(energy.current, 28);
    EXPECT_EQ(energy.rechargingStartDate, noon + 30min);
    EXPECT_TRUE(energy.isRecharging);

    energy.current = 25;
    energy.rechargingStartDate = noon;
    // Six intervals would give 31, but the maximum stops it at 30 and ends the recharge.
    energy.CalculateReplenishedEnergy(noon + 60min);
    EXPECT_EQ(energy.current, 30);
    EXPECT_FALSE(energy.isRecharging);

    events.clear();
    // The meter is already full, so ten more hours add nothing and report no recharge; the
    // reminder is cancelled all the same.
    energy.CalculateReplenishedEnergy(noon + 600min);
    EXPECT_THAT(events, testing::ElementsAre("cancel"));
}

TEST_F(EnergyTest, AnIntervalEndGivesOneAndStartsTheNext) {
    energy.current = 12;
    energy.isRecharging = true;
    // The countdown runs out a second past the interval.
    energy.rechargingStartDate = noon - 10min - 1s;
    // One interval is credited and the extra second is dropped: the next interval starts at the
    // time passed in, not a second earlier.
    energy.RechargeEnergyAndUpdateRechargingDate(noon);
    EXPECT_EQ(energy.current, 13);
    EXPECT_EQ(energy.rechargingStartDate, noon);
}

TEST_F(EnergyTest, AnIntervalEndReportedLateCreditsEveryWholeInterval) {
    energy.current = 2;
    energy.isRecharging = true;
    energy.rechargingStartDate = noon;
    // Back from the background after two hours and three quarters: sixteen intervals, and half of the next.
    energy.RechargeEnergyAndUpdateRechargingDate(noon + 165min);
    EXPECT_EQ(energy.current, 18);
    EXPECT_EQ(energy.rechargingStartDate, noon + 160min);
    EXPECT_TRUE(energy.isRecharging);

    // 128 whole intervals have passed since the last start date, but only 12 energy is missing, so
    // the meter stops at 30.
    energy.RechargeEnergyAndUpdateRechargingDate(noon + 24h);
    EXPECT_EQ(energy.current, 30);
    EXPECT_FALSE(energy.isRecharging);
}

TEST_F(EnergyTest, ARateOfNoMinutesRechargesNothing) {
    energy.titleEnergyInfo.rechargeRateMinutes = 0;
    energy.current = 5;
    energy.rechargingStartDate = noon;
    // The time away cannot be divided into intervals of 0 minutes, so the rate is reported as an
    // error and both the energy and the start date stay as they were.
    energy.CalculateReplenishedEnergy(noon + 60min);
    ExpectError("recharge rate");
    EXPECT_EQ(energy.current, 5);
    EXPECT_EQ(energy.rechargingStartDate, noon);
}

}  // namespace
}  // namespace rm
