/*
 * Checks how a reward becomes a list of display entries and how an item's grades are shown. The
 * builder resolves items by id, item sets through the fixture's mappings or the fallback, and
 * currencies and energies through the resource item that stands for them. Most results are
 * compared as one string, which pins the order, display type and amounts together. The grade
 * display is built by hand from bare text and image objects.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_grades_display_ui.h"
#include "items/reward_display_builder.h"
#include "items/virtual_currency_to_item_id_mapper.h"
#include "support/engine_test.h"
#include "ui/reward_items.h"

namespace rm {
namespace {

using Info = RewardDisplayBuilder::ItemDisplayInfo;

class RewardDisplayTest : public EngineTest {
protected:
    // Gloves need both a category and a tier to match, while scopes need the category alone. A set
    // that meets neither mapping is shown as the blueprint, with the set's own amounts.
    RewardDisplayTest() {
        builder.itemSetMapping = {
            {.conditions = {{"category", "gloves"}, {"tier", "t1"}},
             .displayInfo = {.itemDefinition = &items.mittens, .displayType = DisplayType::ITEM}},
            {.conditions = {{"category", "scope"}}, .displayInfo = {.itemDefinition = &items.spyglass}},
        };
        builder.itemSetFallbackDisplay = {.itemDefinition = &items.blueprint, .displayType = DisplayType::ITEM};
    }

    // Writes each entry as name, display type number and amount range, with a space after it: 100
    // to 200 SC reads "resource_sc:1:100-200 ". In the expected texts 0 is an item, 1 a currency
    // and 2 an energy. An amount that is not set prints as -1.
    static std::string Describe(const std::vector<Info>& entries) {
        std::string text;
        for (const Info& entry : entries) {
            text += entry.itemDefinition->name + ":" + std::to_string(static_cast<int>(entry.displayType)) + ":" +
                    std::to_string(entry.amountMin.value_or(-1)) + "-" + std::to_string(entry.amountMax.value_or(-1)) +
                    " ";
        }
        return text;
    }

    // Declared before the builder, whose mappings point at these definitions, so the items are
    // destroyed after it.
    RewardItems items;
    RewardDisplayBuilder builder{"reward_display"};
};

TEST_F(RewardDisplayTest, ListsTheGuaranteedContentsInOrderAndSkipsUnknownItems) {
    Reward reward;
    reward.guaranteed.items.Add("gloves_mittens", {.min = 1, .max = 1});
    reward.guaranteed.items.Add("no_such_item", {.min = 3, .max = 3});
    RewardItemSet gloves{.min = 2, .max = 4};
    // The first Add creates the tag with an empty list and returns that list, and the second Add
    // puts a value into it.
    gloves.sets.Add("category", {}).Add("gloves");
    gloves.sets.Add("tier", {}).Add("t1");
    // The set allows t1 or t2 and the mapping asks for t1. One allowed value that fits is enough,
    // so the set still shows as mittens with 2-4.
    gloves.sets["tier"].Add("t2");
    RewardItemSet vests{.min = 1, .max = 1};
    vests.sets.Add("category", {}).Add("vest");
    reward.guaranteed.itemSets = {gloves, vests};
    reward.guaranteed.virtualCurrencies.Add("SC", {.min = 100, .max = 200});
    // XP has no item to show it, so it leaves no entry, just like the unknown item id above.
    reward.guaranteed.virtualCurrencies.Add("XP", {.min = 9, .max = 9});
    reward.guaranteed.energies.Add("EN", {.min = 5, .max = 5});
    // Weighted contents depend on a roll, and the list covers the guaranteed part: no resource_hc
    // appears in the expected text.
    RewardContents weighted;
    weighted.virtualCurrencies.Add("HC", {.min = 1, .max = 1});
    reward.weighted.push_back(weighted);

    EXPECT_EQ(Describe(builder.CreateItemDisplayInfos(reward)),
              "gloves_mittens:0:1-1 gloves_mittens:0:2-4 blueprint_gloves:0:1-1 resource_sc:1:100-200 "
              "resource_en:2:5-5 ");
}

TEST_F(RewardDisplayTest, AnAuthoredRewardMatchesItsSetsByTheirLists) {
    AuthoredReward reward;
    reward.guaranteed.items = {{.itemId = "scope_spyglass", .min = 1, .max = 2}};
    reward.guaranteed.itemSets = {
        {.sets = {{.id = "category", .sets = {"scope"}}}, .min = 1, .max = 1},
        // Tagged, but with an empty list: it allows nothing, so no mapping takes it.
        {.sets = {{.id = "category", .sets = {}}}, .min = 6, .max = 8},
    };
    reward.guaranteed.virtualCurrencies = {{.id = "HC", .info = {.min = 10, .max = 20}}};

    EXPECT_EQ(Describe(builder.CreateItemDisplayInfos(reward)),
              "scope_spyglass:0:1-2 scope_spyglass:0:1-1 blueprint_gloves:0:6-8 resource_hc:1:10-20 ");
}

TEST_F(RewardDisplayTest, TheListIsTheBuildersOwnAndTheNextCallRefillsIt) {
    Reward first;
    first.guaranteed.virtualCurrencies.Add("SC", {.min = 1, .max = 1});
    Reward second;
    second.guaranteed.energies.Add("EN", {.min = 2, .max = 2});
    // The reference stays bound to the builder's list, so after the second call it shows the
    // energy and the SC entry is gone. A caller who needs the earlier result must copy it first.
    const std::vector<Info>& list = builder.CreateItemDisplayInfos(first);
    builder.CreateItemDisplayInfos(second);
    EXPECT_EQ(Describe(list), "resource_en:2:2-2 ");
}

TEST(VirtualCurrencyToItemIdMapperTest, MapsTheThreeCurrenciesAndPassesAnythingElseThrough) {
    EXPECT_EQ(VirtualCurrencyToItemIdMapper::Get("HC"), "resource_hc");
    EXPECT_EQ(VirtualCurrencyToItemIdMapper::Get("SC"), "resource_sc");
    EXPECT_EQ(VirtualCurrencyToItemIdMapper::Get("EN"), "resource_en");
    EXPECT_EQ(VirtualCurrencyToItemIdMapper::Get("chest_key_gold"), "chest_key_gold");
}

TEST_F(RewardDisplayTest, GradesAtOrBelowTheItemsTierShowUnlocked) {
    Grade sharp{"sharp"};
    sharp.description = "grade_sharp";
    Grade keen{"keen"};
    keen.description = "grade_keen";
    const Builder root(SceneObject::Create("grades"));
    auto& display = root.Add<ItemGradesDisplayUI>();
    display.sharedDataTier = &items.tiers;
    display.gradeTierFrameColorUnlocked = Color::Hex(0x5fcf65);
    display.gradeTierFrameColorLocked = Color::Hex(0x9aa7bd);
    // Texts and frames are parallel lists: index i in both belongs to the grade at position i.
    for (const char* name : {"first", "second"}) {
        const Builder row = root.Box(name);
        display.gradeTierTexts.push_back(&row.Add<Text>());
        display.gradeTierFrameImages.push_back(&row.Box("frame").Add<Image>());
    }

    // The item is T3, so the T3 grade is unlocked and the T4 grade is locked. Unlocking changes
    // the sprite and the frame colour and wraps the description in a colour tag; a locked
    // description stays plain.
    display.DisplayGradeTiers({{Tier::T3, &sharp}, {Tier::T4, &keen}}, Tier::T3);
    ExpectError("grade_");  // The grade texts live in a table that this test does not load.
    EXPECT_EQ(display.gradeTierTexts[0]->Content(), "<sprite=9 color=#4FA8FF> <color=#4FA8FF>grade_sharp</color>");
    EXPECT_EQ(display.gradeTierFrameImages[0]->color, Color::Hex(0x5fcf65));
    EXPECT_EQ(display.gradeTierTexts[1]->Content(), "<sprite=8 color=#4FA8FF> grade_keen");
    EXPECT_EQ(display.gradeTierFrameImages[1]->color, Color::Hex(0x9aa7bd));

    // Three grades are passed to a display that has two rows.
    EXPECT_THROW(display.DisplayGradeTiers({{Tier::T1, &sharp}, {Tier::T1, &sharp}, {Tier::T1, &keen}}, Tier::T1),
                 std::invalid_argument);
}

}  // namespace
}  // namespace rm
