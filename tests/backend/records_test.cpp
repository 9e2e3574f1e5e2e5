/*
 * Checks how backend records compute, convert and travel as JSON text. Achievement and cost tests
 * work on records in memory, while the RecordJson tests write records with ToText and read them
 * back with FromText, covering defaults, dates and the wording of errors. The last test goes one
 * layer up, where a server function's answer is unwrapped into a status, an error message and a
 * typed record. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "backend/records/cost.h"
#include "backend/records/progress_records.h"
#include "backend/records/responses.h"
#include "backend/records/server_response_payload_json.ipp"
#include "backend/records/title_records.h"
#include "items/record_json.ipp"

namespace rm::ServerResponseModel {
namespace {

using RecordJson::FromText;
using RecordJson::ToText;

// Step 0 gives the initial target itself and each later step applies the operation once more.
// Adding 5 to 10 gives 15 at step 1 and 20 at step 2; multiplying by 2 gives 20 and then 40.
TEST(Achievement, TargetsAndRewardsGrowByTheirOperationPerStep) {
    Achievement achievement;
    achievement.initialTarget = 10;
    struct Case {
        AchievementOperation::Operation operation;
        int value;
        std::array<int, 3> targets;
    };
    for (const Case& c : {Case{AchievementOperation::Operation::Add, 5, {10, 15, 20}},
                          Case{AchievementOperation::Operation::Multiply, 2, {10, 20, 40}}}) {
        achievement.operationTarget = AchievementOperation{c.operation, c.value};
        for (int step = 0; step < 3; ++step) EXPECT_EQ(achievement.CalculateTarget(step), c.targets[step]);
    }
    // Without an operation the target stays at its initial 10, whatever the step.
    achievement.operationTarget.reset();
    EXPECT_EQ(achievement.CalculateTarget(5), 10);

    // Growth starts from the first figure, 5; the 8 and the 1 beside it do not enter the result.
    // Multiplying by 3 per step gives 5, 15 and 45.
    achievement.reward.emplace().guaranteed.virtualCurrencies["HC"] = {5, 8, 1};
    achievement.operationReward["HC"] = {AchievementOperation::Operation::Multiply, 3};
    EXPECT_EQ(achievement.CalculateRewardVirtualCurrencyAmount("HC", 0), 5);
    EXPECT_EQ(achievement.CalculateRewardVirtualCurrencyAmount("HC", 1), 15);
    EXPECT_EQ(achievement.CalculateRewardVirtualCurrencyAmount("HC", 2), 45);
    // With no operation for the currency the amount stays at 5 for every step, and a currency that
    // the reward does not list yields 0 instead of an error.
    achievement.operationReward.clear();
    EXPECT_EQ(achievement.CalculateRewardVirtualCurrencyAmount("HC", 2), 5);
    EXPECT_EQ(achievement.CalculateRewardVirtualCurrencyAmount("SC", 2), 0);
}

TEST(Cost, AuthoredPairsBecomeMapsWithoutNamelessOnes) {
    // The pair with the empty name is dropped, and of the two HC pairs the later one wins, so 7
    // replaces 3 and they are not summed to 10.
    AuthoredCost authored{2, {{"", 5}, {"HC", 3}, {"HC", 7}}, {{"EN", 5}}, {}};
    const Cost cost = authored.ToCost();
    EXPECT_EQ(cost.watchAd, 2);
    EXPECT_EQ(cost.virtualCurrencies, (OrderedMap<std::string, int>{{"HC", 7}}));
    EXPECT_FALSE(cost.HasItems());
    EXPECT_FALSE(cost.IsFree());

    // Energy does not count against being free: a cost of 5 EN alone is still free, while the cost
    // above, with an ad and 7 HC, is not.
    Cost energyOnly;
    energyOnly.energies["EN"] = 5;
    EXPECT_TRUE(energyOnly.IsFree());
}

TEST(RecordJson, WritesEveryMemberInOrderAndReadsMissingOnesAsDefaults) {
    // The chest slots have a fixed count of three. An unset slot is written as null so that the
    // set one keeps its index, 1.
    CollectableChestProgress progress;
    progress.stageId = 2;
    progress.chestsCollected[1] = CollectedChest{4};
    EXPECT_EQ(ToText(progress), R"({"stageId":2,"chestsCollected":[null,{"day":4},null]})");

    // The multiplier of 2.5 and the time are left out of the text; just the two counters are
    // written.
    EXPECT_EQ(ToText(BattleSpeedUpState{2.5f, Clock::UtcNow(), 3, 1}), R"({"adsWatched":3,"freeUses":1})");

    // A null list reads as an empty one and the absent currentTier as 0, so a text that lacks
    // members still loads.
    const auto talent = FromText<TalentProgression>(R"({"level":4,"statLevels":null})");
    EXPECT_EQ(talent.level, 4);
    EXPECT_EQ(talent.currentTier, 0);
    EXPECT_TRUE(talent.statLevels.empty());

    // Asking for a chest that has no entry gives 0 instead of throwing, and the nested maps
    // survive a round trip through text.
    ChestsMilestonesProgress milestones;
    milestones.chestMilestones["chest_t1"]["ten"] = 3;
    EXPECT_EQ(milestones.GetMilestoneProgress("chest_t1", "ten"), 3);
    EXPECT_EQ(milestones.GetMilestoneProgress("chest_t2", "ten"), 0);
    EXPECT_EQ(FromText<ChestsMilestonesProgress>(ToText(milestones)).GetMilestoneProgress("chest_t1", "ten"), 3);
}

TEST(RecordJson, DatesAreIsoTextInUtc) {
    using namespace std::chrono;
    // A TimeSpan counts ticks of 100 nanoseconds, so 2'500'000 of them are a quarter of a second.
    // The text shows this as .25, without trailing zeros.
    const DateTime time = sys_days(2026y / December / 29) + hours(23) + minutes(50) + TimeSpan(2'500'000);
    DailyLoginProgress progress{3, time};
    const std::string text = ToText(progress);
    EXPECT_EQ(text, R"({"daysCollected":3,"nextClaim":"2026-12-29T23:50:00.25Z"})");
    EXPECT_EQ(FromText<DailyLoginProgress>(text).nextClaim, time);
    // An offset is taken off on reading: 01:50 on the 30th at +02:00 is 23:50 on the 29th in UTC,
    // the same moment as above.
    EXPECT_EQ(FromText<DailyLoginProgress>(R"({"nextClaim":"2026-12-30T01:50:00.25+02:00"})").nextClaim, time);
    // A time without a zone is read as UTC. Year 1 must fit as well, which a 64-bit count of
    // nanoseconds from 1970 could not reach, as it spans about 292 years either way.
    EXPECT_EQ(FromText<DailyLoginProgress>(R"({"nextClaim":"0001-01-01T00:00:00"})").nextClaim,
              DateTime(sys_days(year(1) / January / 1)));
}

TEST(RecordJson, AValueThatDoesNotFitNamesItsMember) {
    struct Case {
        const char* json;
        const char* message;
    };
    // 4294967296 is 2 to the power of 32; cut down to 32 bits it would silently become 0, so it
    // has to be refused. The path in a message joins member names, map keys and list indexes with
    // dots, and a fault in the outermost value has no path at all.
    for (const Case& c : {
             Case{R"({"max":"ten"})", "'max': expected a whole number"},
             Case{R"({"max":4294967296})", "'max': the number 4294967296 is out of range"},
             Case{R"({"replenishPopUpInfo":{"hcPurchase":[{"cost":{"virtualCurrencies":{"HC":1.5}}}]}})",
                  "'replenishPopUpInfo.hcPurchase.0.cost.virtualCurrencies.HC': expected a whole number"},
             Case{R"([1])", "expected an object"},
         }) {
        SCOPED_TRACE(c.json);
        try {
            FromText<EnergyInfo>(c.json);
            // Reached only when the read did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "read";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The records in the player's user data are texts inside a sealed file, so a hand-made one passes the file's
    // check: however deep it nests, it is refused before it is parsed, where its members would be copied one level a
    // call.
    constexpr int levels = 200'000;
    // The brackets balance and a normal member follows them, so the text is well-formed JSON and
    // its depth is what gets it refused.
    const std::string deep = R"({"max":)" + std::string(levels, '[') + std::string(levels, ']') + R"(,"min":1})";
    EXPECT_THROW(FromText<EnergyInfo>(deep), std::runtime_error);
}

TEST(RateUsInfo, FindsAttemptEventsByTheirCondition) {
    // Four entries share one event id and differ only in their condition: a number, a number
    // written as text, a word, and none.
    const auto info = FromText<RateUsInfo>(
        R"({"attemptEvent":[{"eventId":"stage_complete","condition":3},{"eventId":"stage_complete","condition":"7"},
            {"eventId":"stage_complete","condition":"boss"},{"eventId":"stage_complete"}]})");
    // Asking without a condition finds the entry that has none, although three others with the
    // same id come before it. Comparing addresses tells which of the entries was found.
    EXPECT_EQ(info.FindAttemptEvent("stage_complete"), &info.attemptEvent[3]);
    EXPECT_EQ(info.FindAttemptEvent("stage_complete", 3), &info.attemptEvent[0]);
    // The number 7 matches the condition written as the text "7".
    EXPECT_EQ(info.FindAttemptEvent("stage_complete", 7), &info.attemptEvent[1]);
    EXPECT_EQ(info.FindAttemptEvent("stage_complete", "boss"), &info.attemptEvent[2]);
    // A condition that no entry has gives null; the lookup does not fall back to the entry without
    // a condition.
    EXPECT_EQ(info.FindAttemptEvent("stage_complete", 4), nullptr);
    EXPECT_EQ(info.FindAttemptEvent("app_review"), nullptr);
}

/// A record that names its JSON object.
struct TitledStage {
    // The answer's record is looked up under this name instead of under "payload".
    static constexpr const char* jsonObjectTitle = "stage";
    int stageId = 0;

    template <class F>
    void Fields(F&& field) {
        field("stageId", stageId);
    }
};

TEST(ServerScriptResultDeserializer, ReadsTheAnswerUnderItsRecordsTitle) {
    using Result = ServerScriptResultDeserializer::FunctionResult;
    // A result holds an error or the answer's text. StageProgress is read from "payload", and a
    // null errorMessage is accepted.
    const auto plain = ServerScriptResultDeserializer::Deserialize<StageProgress>(
        Result{std::nullopt, R"({"status":true,"errorMessage":null,"payload":{"stageId":3,"dayRecord":5}})"});
    EXPECT_TRUE(plain.status);
    EXPECT_EQ(plain.payload.dayRecord, 5);
    const auto titled = ServerScriptResultDeserializer::Deserialize<TitledStage>(
        Result{std::nullopt, R"({"status":true,"errorMessage":"","stage":{"stageId":4}})"});
    EXPECT_EQ(titled.payload.stageId, 4);

    // With an error and no text, the status is false and the message is a fixed one for the
    // player; the raw "timed out" does not appear in it.
    const auto failed = ServerScriptResultDeserializer::Deserialize<StageProgress>(Result{"timed out", std::nullopt});
    EXPECT_FALSE(failed.status);
    EXPECT_EQ(failed.errorMessage, "A problem has occurred. Please contact the support team. Error Code: 108392");
    // The overload that expects no record reports a failure with the same message.
    EXPECT_EQ(ServerScriptResultDeserializer::Deserialize(Result{"timed out", std::nullopt}).errorMessage,
              failed.errorMessage);
}

}  // namespace
}  // namespace rm::ServerResponseModel
