/*
 * Checks how a StatContainerSO looks up its stats, when it clears their modifiers and which errors
 * it throws, then how a StatModifierPresetSO turns a value into text. The container tests change
 * stats through references kept from AddStat, so modifiers can be in place before the first
 * look-up. The preset tests read their texts from the fixtures folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/texts/localization.h"
#include "platform/asset_files.h"
#include "stats/stat_container_so.h"
#include "stats/stat_modifier_preset_so.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Type = StatModifierType;

class StatContainerTest : public testing::Test {
protected:
    StatTypeSO attackType{"attack"};
    StatTypeSO reviveType{"revives"};
    StatTypeSO dodgeType{"dodge"};
    StatContainerSO container{"hero_stats"};
    // The reference is used after another stat has been added, so the container must not move its
    // stats when it grows.
    Stat& attack = container.AddStat(&attackType, 10);
    // The last argument marks the stat for manual initialization, which keeps its modifiers
    // through the first look-up and through Initialize.
    Stat& revives = container.AddStat(&reviveType, 1, true);
};

// Both stats start with a leftover +5. The look-up takes attack from 15 back to 10, while revives
// stays at 1 + 5 = 6.
TEST_F(StatContainerTest, TheFirstLookUpClearsStatsNotMarkedForManualInitialization) {
    // Left over from the run before, as an asset keeps them.
    const auto leftover = std::make_shared<StatModifier>(0, 5, Type::ADD, "game_shop");
    attack.AddModifier(leftover);
    revives.AddModifier(leftover);

    EXPECT_EQ(&container.GetStatByType(&attackType), &attack);
    EXPECT_EQ(attack.CurrentValue(), 10);
    EXPECT_EQ(container.GetStatByType(&reviveType).CurrentValue(), 6);

    // Later look-ups change nothing; `Initialize` clears again.
    attack.AddModifier(leftover);
    EXPECT_EQ(container.GetStatByType(&attackType).CurrentValue(), 15);
    container.Initialize();
    EXPECT_EQ(attack.CurrentValue(), 10);
    EXPECT_EQ(revives.CurrentValue(), 6);
}

TEST_F(StatContainerTest, UnknownAndDuplicateKindsAreReported) {
    try {
        container.GetStatByType(&dodgeType);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The StatType 'dodge' was not found at hero_stats.");
    }
    // AddStat accepts the second stat of a kind; the duplicate is reported by Initialize.
    container.AddStat(&attackType, 3);
    EXPECT_THROW(container.Initialize(), std::invalid_argument);
}

TEST_F(StatContainerTest, DebugTextListsEveryStat) {
    const std::string text = container.ToString();
    EXPECT_TRUE(
        text.starts_with("<color=green>-------------</color> Stat Container (hero_stats) "
                         "<color=green>-------------</color> | See details:\n<b><color=white>StatType attack"))
        << text;
    EXPECT_NE(text.find("StatType revives"), std::string::npos);
}

class StatModifierPresetTest : public EngineTest {
protected:
    StatModifierPresetTest() {
        AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        Localization::Load();
        preset.statLabelLocalizedString = {"System", "sys_stat_attack"};
    }

    StatModifierPresetSO preset{"attack_percent"};
};

// PERCENTAGE multiplies by 100 before filling the wrapper, so 0.25 reads 25, while RAW passes 3
// through unchanged.
TEST_F(StatModifierPresetTest, WritesTheValueIntoItsTextByLevel) {
    EXPECT_EQ(preset.GetValueWrapperLocalized(0.25f), "0.25") << "no wrapper: the bare value";

    preset.valueWrapperLocalizedString = {"System", "sys_stat_percent"};
    preset.localizationArgValueType = LocalizationArgValueType::PERCENTAGE;
    EXPECT_EQ(preset.GetValueWrapperLocalized(0.25f), "+25%");
    preset.localizationArgValueType = LocalizationArgValueType::RAW;
    EXPECT_EQ(preset.GetValueWrapperLocalized(3), "+3%");

    // The level counts in full: 2 + 4 x 1.5 = 8. The preset is still set to RAW here, so the text
    // shows 8 and not 800.
    const StatModifierPresetGrowth growth{&preset, 2, 1.5f};
    EXPECT_EQ(growth.GetValue(4), 8);
    EXPECT_EQ(growth.GetValueWrapperLocalizedForLevel(4), "+8%");
    EXPECT_EQ(growth.GetStatLabelLocalized(), "Attack");
}

}  // namespace
}  // namespace rm
