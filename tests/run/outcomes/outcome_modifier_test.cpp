/*
 * Checks what outcome modifiers show on their chips and how a stat modifier's type is settled.
 * Kinds with a value put it, signed and whole, into a localized text, while the base class shows
 * its text unfilled or a raw one. For stats, an aggregating percentage must become a compounding
 * one, both when an object is validated and when it is read from JSON.
 */
#include "run/outcomes/outcome_modifier.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>

#include "engine/assets/json_node.h"
#include "engine/texts/localization.h"
#include "foundation/game_assets.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_current_health.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_modifier_stat.h"
#include "run/outcomes/outcome_reader.h"

namespace rm {
namespace {

/// A shipped text with a "VALUE" placeholder: "Defeat {VALUE} zombies".
const LocalizedString counted{"Missions", "MISSION_KILL_MOBS"};

class OutcomeModifierTest : public testing::Test {
protected:
    OutcomeModifierTest() {
        UseGameAssets();
        // Descriptions are looked up in the loaded texts, so this has to come before
        // GetDescription is called.
        Localization::Load();
    }

    static std::unique_ptr<OutcomeModifierCurrentHealth> Health(float value, ValueModifierType type) {
        auto modifier = std::make_unique<OutcomeModifierCurrentHealth>("health");
        modifier->description = counted;
        modifier->value = value;
        modifier->type = type;
        return modifier;
    }
    // Serves the kinds whose value is a whole number; health is built apart because it also needs
    // a type.
    template <class Kind>
    static std::unique_ptr<Kind> Counted(int value) {
        auto modifier = std::make_unique<Kind>("counted");
        modifier->description = counted;
        modifier->value = value;
        return modifier;
    }
};

TEST_F(OutcomeModifierTest, ChipsShowTheirValueSignedAndWhole) {
    // A percentage is multiplied by 100 and an absolute value is taken as it is. So 0.25 gives
    // +25, and -0.004 becomes -0.4, rounds to zero and shows as +0 without a minus. An absolute
    // 2.5 lies halfway and goes to the even 2.
    const struct {
        std::unique_ptr<OutcomeModifier> modifier;
        std::string shown;
    } cases[] = {
        {Health(0.25f, ValueModifierType::PERCENTAGE), "Defeat +25 zombies"},
        {Health(-10, ValueModifierType::ABSOLUTE), "Defeat -10 zombies"},
        // Rounded before it is signed, and halves go to the even neighbour.
        {Health(-0.004f, ValueModifierType::PERCENTAGE), "Defeat +0 zombies"},
        {Health(2.5f, ValueModifierType::ABSOLUTE), "Defeat +2 zombies"},
        {Counted<OutcomeModifierInGameCurrency>(0), "Defeat +0 zombies"},
        {Counted<OutcomeModifierInGameCurrencyShop>(5), "Defeat +5 zombies"},
        {Counted<OutcomeModifierCurrency>(-3), "Defeat -3 zombies"},
    };
    for (const auto& [modifier, shown] : cases) EXPECT_EQ(modifier->GetDescription(), shown);
}

TEST_F(OutcomeModifierTest, ARawTextShowsOnlyOnChipsWithoutAValue) {
    OutcomeModifier chance("chance");
    chance.SetRawDescription("Success 60%");
    EXPECT_EQ(chance.GetDescription(), "Success 60%");

    auto coins = Counted<OutcomeModifierInGameCurrency>(4);
    // A kind with a value goes on building its text from that value, so the raw text has no
    // effect.
    coins->SetRawDescription("ignored");
    EXPECT_EQ(coins->GetDescription(), "Defeat +4 zombies");

    chance.SetLocalizedDescription({"Missions", "MISSION_REROLL"});
    // Setting a localized text also switches the raw one off; otherwise "Success 60%" would still
    // be shown.
    EXPECT_FALSE(chance.useRawDescription);
    EXPECT_EQ(chance.GetDescription(), "Reroll the shop {VALUE} times") << "The base fills in nothing";
}

TEST_F(OutcomeModifierTest, AStatOutcomeCompoundsRatherThanAggregates) {
    OutcomeModifierStat stat("stat");
    stat.description = {"Missions", "MISSION_REROLL"};
    // Each pair holds the type as written and the type after validation. Only PERCENT_AGGREGATE
    // changes; the other two must come through untouched.
    for (const auto [authored, kept] :
         {std::pair(StatModifierType::ADD, StatModifierType::ADD),
          std::pair(StatModifierType::PERCENT_AGGREGATE, StatModifierType::PERCENT_COMPOUND),
          std::pair(StatModifierType::PERCENT_COMPOUND, StatModifierType::PERCENT_COMPOUND)}) {
        stat.statModifierType = authored;
        // The change happens in this call, not when the field is assigned.
        stat.Validate();
        EXPECT_EQ(stat.statModifierType, kept);
    }
}

TEST_F(OutcomeModifierTest, AStatOutcomeReadAsAggregatingCompoundsAndAnUnknownTypeIsRefused) {
    OutcomeReader reader;
    const auto Read = [&reader](const char* type) {
        // Doubled braces are how fmt writes a single one, so only the empty pair in "type" is
        // filled in.
        const std::string text = fmt::format(
            R"({{"kind": "stat", "stats": ["attack"], "value": 0.05, "type": "{}", "text": "sys_outcome_attack_up"}})",
            type);
        const Ref<OutcomeModifier> read = reader.ReadModifier(JsonNode::Parse(text, "data/expeditions.json"), type);
        // Validate is not called here, so the type returned is the one the reader itself left on
        // the modifier.
        return read.As<OutcomeModifierStat>()->statModifierType;
    };
    EXPECT_EQ(Read("ADD"), StatModifierType::ADD);
    EXPECT_EQ(Read("PERCENT_AGGREGATE"), StatModifierType::PERCENT_COMPOUND);
    EXPECT_EQ(Read("PERCENT_COMPOUND"), StatModifierType::PERCENT_COMPOUND);
    // An unknown name must stop the read and not fall back to one of the known types.
    EXPECT_THROW(Read("MULTIPLY"), DataError);
}

}  // namespace
}  // namespace rm
