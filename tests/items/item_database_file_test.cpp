/*
 * Builds an item database from a small sound text, checks the definitions it gives, then spoils
 * the text in one way after another to see that each error names its place. The constructor of the
 * database file reads the items, and CheckCovers then compares them with the catalogue, the stores
 * and the title data, so an error can come from either step. The last test loads the shipped items
 * instead, which fills registries shared with other tests, and it empties them when it is done.
 */
#include "items/item_database_file.h"

#include <gmock/gmock.h>

#include "engine/anim/animation_clip.h"
#include "engine/render/sprite.h"
#include "foundation/game_assets.h"
#include "items/item.h"
#include "items/reward_system.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;

/// A small database with one of each kind, to be spoilt one field at a time.
constexpr std::string_view sound = R"({
    "tiers": [
        {"tier": "T0", "name": "tier_t0", "frame": "ui/item_frame_t0", "tag": "ui/badge", "color": "#b9743c"},
        {"tier": "T1", "name": "tier_t1", "frame": "ui/item_frame_t1", "tag": "ui/badge", "color": "#9aa7bd"}
    ],
    "categories": [
        {"category": "resource", "name": "class_resource"}, {"category": "blueprint", "name": "class_blueprint"},
        {"category": "gloves", "name": "class_gloves"}, {"category": "gun", "name": "class_gun", "icon": "equipment/slot_gun"},
        {"category": "vest", "name": "class_vest"}, {"category": "helmet", "name": "class_helmet"},
        {"category": "scope", "name": "class_scope"}, {"category": "backpack", "name": "class_backpack"},
        {"category": "special", "name": "class_special"}, {"category": "chest", "name": "class_chest"},
        {"category": "chest_key", "name": "class_chest_key"},
        {"category": "privilege_card", "name": "class_privilege_card"}
    ],
    "coreStats": [{"id": "attack_t1", "stat": "attack", "value": 10, "icon": "icons/attack", "label": "stat_attack"}],
    "levelGains": {"attack": 2},
    "grades": [{"id": "weapon_keen", "description": "grade_weapon_keen", "stats": ["crit_chance"], "value": 0.03}],
    "gradePresets": {"weapon": [{"unlockTier": "T1", "grade": "weapon_keen"}]},
    "items": [
        {"id": "resource_sc", "category": "resource", "stackable": true, "icon": "icons/coin", "reward": "SC"},
        {"id": "chest_t1", "category": "chest", "tier": "T1", "icon": "chests/wood_closed", "price": "HC",
         "fall": "chests/wood_fall", "open": "chests/wood_open", "glow": "#ffc53d",
         "openingClips": {"chest_fall": "chest_fall_heavy"}}
    ],
    "equipment": [{"piece": "gun_flare", "category": "gun", "tiers": ["T1"], "coreStat": "attack", "grades": "weapon"}]
})";

// The class given here must agree with the category of the item in the database. The equipment
// piece is not listed, and the sound file passes all the same, so an item may be absent from the
// catalogue but not the other way round.
constexpr std::string_view catalog = R"({"Catalog": [
    {"ItemId": "resource_sc", "ItemClass": "resource"}, {"ItemId": "chest_t1", "ItemClass": "chest"}]})";
constexpr std::string_view stores = R"([{"StoreId": "gems", "Store": [{"ItemId": "resource_sc"}]}])";
// The reward names items in both ways: one by its id, and one by a set of tags. Only gun_flare_t1
// is both of tier t1 and a gun, so changing the tier in the set leaves it with no item at all.
constexpr std::string_view titleData = R"({"chests_configs": {"chest_t1": {"keyItemId": "", "reward": {
    "guaranteed": {"items": {"resource_sc": {"min": 1}},
                   "itemSets": [{"sets": {"tier": ["t1"], "category": ["gun"]}, "min": 1}]}}}}})";

class ItemDatabaseFileTest : public testing::Test {
protected:
    // Reading the items looks up their art, clips and English texts, so the game's assets have to
    // be in place before a file is built.
    ItemDatabaseFileTest() { UseGameAssets(); }

    // The defaults let a case replace just the text it spoils. The paths given to Parse are names
    // for the error messages; the text itself comes from the arguments.
    static void Check(std::string_view items, std::string_view catalogText = catalog,
                      std::string_view storesText = stores, std::string_view titleText = titleData) {
        // A mistake in the items is thrown here, before the other three texts are parsed.
        const ItemDatabaseFile file(JsonNode::Parse(items, "data/items.json"));
        file.CheckCovers(JsonNode::Parse(catalogText, "data/title/catalog.json"),
                         JsonNode::Parse(storesText, "data/title/stores.json"),
                         JsonNode::Parse(titleText, "data/title/title_data.json"));
    }
};

TEST_F(ItemDatabaseFileTest, ASoundFileGivesEveryKindItsFields) {
    ItemDatabaseFile file(JsonNode::Parse(sound, "data/items.json"));
    // Two entries under items, and one equipment piece in one tier.
    ASSERT_EQ(file.Database().items.size(), 3u);
    // The id joins the piece and its tier, while the name key below leaves the tier out, so the
    // tiers of a piece share one name. A cast to a reference throws when the definition is of
    // another kind, so the casts in this test check the kind as well.
    const auto& gun = dynamic_cast<const ItemDefinitionEquipment&>(*file.Find("gun_flare_t1"));
    EXPECT_EQ(gun.GetTier(), Tier::T1);
    EXPECT_EQ(gun.NameLocalized(), "item_gun_flare");
    // attack_t1 starts at 10 and each level adds 2, the first included: 10 + 3 * 2 = 16.
    EXPECT_EQ(gun.GetCoreStatValueByLevel(3), 16);
    EXPECT_EQ(gun.AvailableGrades().size(), 1u);
    EXPECT_EQ(gun.GetCategoryData()->icon->Name(), "equipment/slot_gun");
    const auto& chest = dynamic_cast<const ItemDefinitionChest&>(*file.Find("chest_t1"));
    EXPECT_EQ(chest.containerOpenSpriteOpen->Name(), "chests/wood_open");
    EXPECT_EQ(chest.VirtualCurrencyCodePrice(), CurrencyType::HC);
    // Each pair holds the clip that the opening would play and the clip that takes its place.
    ASSERT_EQ(chest.openingAnimationOverride.size(), 1u);
    EXPECT_EQ(chest.openingAnimationOverride[0].first, "chest_fall");
    EXPECT_EQ(chest.openingAnimationOverride[0].second->name, "chest_fall_heavy");
    EXPECT_EQ(file.Find("resource_sc")->DescriptionLocalized(), "item_resource_sc_desc");
    EXPECT_NO_THROW(Check(sound));
}

TEST_F(ItemDatabaseFileTest, AMistakeNamesTheFileTheFieldAndTheItem) {
    // An empty catalogText or titleText stands for the sound text. The message need only be a part
    // of the error.
    struct Case {
        const char* what;
        std::string items;
        std::string catalogText;
        std::string titleText;
        const char* message;
    };
    // The chest_t9 case renames the chest in all three texts, so that the missing English text is
    // the one mistake left. The T2 case fails on the core stat, because its id is made from the
    // stat and the tier. The order of the categories is fixed, so a wrong one is reported by its
    // place in the list.
    const Case cases[] = {
        {"a definition without art",
         Replaced(sound, "icons/coin", "icons/no_such_coin"),
         {},
         {},
         "data/items.json: items[0].icon: no art 'icons/no_such_coin'"},
        {"a piece without art",
         Replaced(sound, R"("piece": "gun_flare")", R"("piece": "gun_lost")"),
         {},
         {},
         "equipment[0].piece: no art 'equipment/gun_lost'"},
        {"a name with no English text", Replaced(sound, R"("id": "chest_t1")", R"("id": "chest_t9")"),
         Replaced(catalog, "chest_t1", "chest_t9"), Replaced(titleData, "chest_t1", "chest_t9"),
         "items[1].id: no English text for 'item_chest_t9' in the table 'Items'"},
        {"a catalogue item without a definition",
         std::string(sound),
         Replaced(catalog, "chest_t1", "chest_t2"),
         {},
         "data/title/catalog.json: Catalog[1].ItemId: the item 'chest_t2' has no definition in assets/data/items.json"},
        {"a catalogue item of another class",
         std::string(sound),
         Replaced(catalog, R"("ItemClass": "chest")", R"("ItemClass": "chest_key")"),
         {},
         "the item 'chest_t1' is a chest, not a chest_key"},
        {"a reward of an unknown item",
         std::string(sound),
         {},
         Replaced(titleData, R"("resource_sc")", R"("resource_xx")"),
         "data/title/title_data.json: chests_configs.chest_t1.reward.guaranteed.items.resource_xx: the item "
         "'resource_xx' has no definition"},
        {"a set that no item is in",
         std::string(sound),
         {},
         Replaced(titleData, R"(["t1"])", R"(["t2"])"),
         "itemSets[0].sets: no item has these tags"},
        {"a key that is no key",
         std::string(sound),
         {},
         Replaced(titleData, R"("keyItemId": "")", R"("keyItemId": "resource_sc")"),
         "keyItemId: the item 'resource_sc' is a resource, not a chest_key"},
        {"an item defined twice",
         Replaced(sound, R"("id": "chest_t1")", R"("id": "resource_sc")"),
         {},
         {},
         "items[1]: the item 'resource_sc' is defined twice"},
        {"a tier listed twice",
         Replaced(sound, R"("tier": "T1", "name")", R"("tier": "T0", "name")"),
         {},
         {},
         "the tier T0 is listed twice"},
        {"a tier without a look",
         Replaced(sound, R"("tiers": ["T1"])", R"("tiers": ["T1", "T2"])"),
         {},
         {},
         "no core stat 'attack_t2'"},
        {"categories out of order",
         Replaced(sound, R"("category": "gloves", "name")", R"("category": "vest", "name")"),
         {},
         {},
         "categories[2].category: expected 'gloves' at this place"},
        {"a chest clip that replaces nothing",
         Replaced(sound, R"({"chest_fall": )", R"({"chest_drop": )"),
         {},
         {},
         "items[1].openingClips.chest_drop: the opening plays no such clip"},
        {"a chest clip that is not there",
         Replaced(sound, R"("chest_fall_heavy")", R"("chest_fall_lost")"),
         {},
         {},
         "items[1].openingClips.chest_fall: no clip 'chest_fall_lost'"},
        {"a quantity format that shows nothing",
         Replaced(sound, R"("color": "#9aa7bd")", R"("color": "#9aa7bd", "quantityFormat": "x{1}")"),
         {},
         {},
         "tiers[1].quantityFormat: 'x{1}' cannot show a quantity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Both branches become views, so the case's own string is passed without a copy; it
            // outlives the call.
            Check(c.items, c.catalogText.empty() ? catalog : c.catalogText, stores,
                  c.titleText.empty() ? titleData : c.titleText);
            // Reached only when nothing was thrown. Without it, a mistake that goes unnoticed
            // would pass the test.
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            // Other exception types are not caught here; one would fail the test and skip the
            // cases after it.
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(ItemDatabaseFileTest, TheGamesItemsCoverEveryEquipmentSlotAtEveryTierAChestGives) {
    // The registry may still hold items from an earlier test, and those could hide a gap in the
    // shipped ones.
    Item::ClearRegistry();
    ItemDatabaseFile::Shipped().Initialize();
    for (const char* id : {"resource_sc", "resource_hc", "resource_en", "noads_card"})
        EXPECT_TRUE(Item::Exists(id)) << id;
    for (const char* tier : {"t1", "t2", "t3", "t4"}) {
        // Six slots at four tiers make 24 pairs, and each needs at least one item. A chest that
        // picks by tier and category would otherwise find nothing to give.
        for (const char* category : {"gloves", "gun", "vest", "helmet", "scope", "backpack"}) {
            const bool found = std::ranges::any_of(Item::GetAll(), [&](const auto& entry) {
                const auto& sets = entry.second->Sets();
                return sets.At("tier").Contains(tier) && sets.At("category").Contains(category);
            });
            EXPECT_TRUE(found) << category << " " << tier;
        }
    }
    const Item* card = Item::Get("noads_card");
    // This refers into the card's definition, so the registry is cleared only after its last use.
    const auto& gift = dynamic_cast<const ItemDefinitionPrivilegeCard&>(*card->Definition()).dailyReward;
    Reward reward = gift.ToReward();
    // Granting the reward, rather than reading its fields, shows that the card's daily gift really
    // comes out as currency.
    EXPECT_GT(RewardSystem::Grant(reward).virtualCurrencies.GetOrDefault("HC"), 0);
    Item::ClearRegistry();
    RewardSystem::SetItemDatabase({});
}

}  // namespace
}  // namespace rm
