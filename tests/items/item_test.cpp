/*
 * Checks item definitions through the global registry: registration and tags, prices and bundles
 * read from catalogue and store records, the grades and stats of equipment, and the tier and
 * category tables. The fixture's database registers two definitions, and the tests then reach them
 * by name through Item::Get. The registered item and the fixture's member are the same object, so
 * a field changed on the member shows in the item's next answer.
 */
#include <gtest/gtest.h>

#include "items/item.h"
#include "items/item_database.h"
#include "items/reward_system.h"

namespace rm {
namespace {

class ItemTest : public testing::Test {
protected:
    // The registry outlives a single test, and a database that initialises while it is filled adds
    // nothing. Without the clearing here, definitions left by an earlier test would keep this
    // fixture's own from being registered.
    ItemTest() {
        Item::ClearRegistry();
        RewardSystem::SetItemDatabase({});
        chest.category = Category::chest;
        chest.virtualCurrencyCodePrice = CurrencyType::HC;
        rifle.category = Category::gun;
        rifle.tier = Tier::T4_1;
        rifle.isSpecialGrade = true;
        database.items = {&chest, &rifle};
        database.Initialize();
    }
    // The registry refers to members of this fixture, so it is emptied in the destructor body,
    // which runs before those members are destroyed.
    ~ItemTest() override { Item::ClearRegistry(); }

    // Flattens the tags in their stored order, one string for each value, so a comparison also
    // pins the order: a tag "tier" holding "t4_1" becomes "tier=t4_1".
    static std::vector<std::string> Tags(const Item& item) {
        std::vector<std::string> tags;
        for (const auto& [tag, values] : item.Sets()) {
            for (const std::string& value : values) tags.push_back(tag + "=" + value);
        }
        return tags;
    }
    static CatalogItem Record(std::string id, OrderedMap<std::string, std::uint32_t> prices) {
        CatalogItem record;
        record.ItemId = std::move(id);
        record.VirtualCurrencyPrices = std::move(prices);
        return record;
    }

    ItemDefinitionChest chest{"chest_t1"};
    ItemDefinitionEquipment rifle{"gun_rifle"};
    ItemDatabase database{"items"};
};

TEST_F(ItemTest, TheRegistryHoldsEachDefinitionByNameWithItsTags) {
    ASSERT_EQ(Item::CountAll(), 2);
    const Item* gun = Item::Get("gun_rifle");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->Category(), "gun");
    EXPECT_EQ(Tags(*gun), (std::vector<std::string>{"tier=t4_1", "category=gun", "special=true"}));
    EXPECT_EQ(Tags(*Item::Get("chest_t1")), (std::vector<std::string>{"tier=t0", "category=chest"}));
    for (const char* id : {"", "chest_t9"}) EXPECT_EQ(Item::Get(id), nullptr) << id;
    EXPECT_FALSE(Item::Exists("chest_t9"));

    // A soft restart keeps what the first start registered.
    ItemDefinitionChest other{"chest_t2"};
    ItemDatabase second{"items"};
    second.items = {&other};
    second.Initialize();
    EXPECT_EQ(Item::CountAll(), 2);

    // A second object under a name already taken is refused; it does not replace the first.
    ItemDefinitionChest twin{"chest_t1"};
    EXPECT_THROW(Item::Register(&twin), std::invalid_argument);
}

// The chest sells for HC, so the lookup wants an HC entry: first in the named store, then in the
// catalogue record. With no catalogue record set at all it throws.
TEST_F(ItemTest, APriceComesFromTheStoreThenTheCatalogue) {
    Item& item = *Item::Get("chest_t1");
    EXPECT_THROW(item.GetVirtualCurrencyPrice(), std::logic_error);
    item.SetCatalogItem(Record("chest_t1", {{"HC", 100}}));
    StoreItem discounted{"chest_t1", {{"HC", 80}}};
    item.AddStoreItem("store_currency_hard", discounted);
    // A repeated entry for the same store is ignored: the price below stays 80 and does not become
    // 1.
    item.AddStoreItem("store_currency_hard", StoreItem{"chest_t1", {{"HC", 1}}});
    // This store quotes SC alone, so a request for the HC price falls through to the catalogue's
    // 100.
    item.AddStoreItem("store_other", StoreItem{"chest_t1", {{"SC", 5}}});

    EXPECT_EQ(item.GetVirtualCurrencyPrice(), 100);
    EXPECT_EQ(item.GetVirtualCurrencyPrice("store_currency_hard"), 80);
    EXPECT_EQ(item.GetVirtualCurrencyPrice("store_other"), 100);
    // The new record has no HC price, and -1 reports that a record exists but does not sell in the
    // item's currency.
    item.SetCatalogItem(Record("chest_t1", {{"SC", 100}}));
    EXPECT_EQ(item.GetVirtualCurrencyPrice(), -1);

    for (CurrencyType refused : {CurrencyType::EN, CurrencyType::RM}) {
        chest.virtualCurrencyCodePrice = refused;
        try {
            item.GetVirtualCurrencyPrice();
            ADD_FAILURE();
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), "GetVirtualCurrencyPrice() should not be called to get '" +
                                        std::string(CurrencyCode(refused)) + "' price");
        }
    }
}

TEST_F(ItemTest, BundlesAndCustomDataComeFromTheCatalogueRecord) {
    Item& item = *Item::Get("chest_t1");
    chest.virtualCurrencyCodeReward = CurrencyType::HC;
    CatalogItem record = Record("chest_t1", {});
    record.CustomData = R"({"badge":"new"})";
    // A bundle that is present but lists no currencies still counts as an error when its amount is
    // asked for, unlike a bundle that lists other currencies, which gives -1.
    record.Bundle.emplace();
    item.SetCatalogItem(record);
    EXPECT_EQ(*item.CatalogItemCustomData("badge"), "new");
    EXPECT_EQ(item.CatalogItemCustomData("other"), nullptr);
    EXPECT_THROW(item.GetBundledVirtualCurrencyAmount(), std::logic_error);

    record.Bundle->BundledVirtualCurrencies = {{"HC", 500}};
    item.SetCatalogItem(record);
    EXPECT_EQ(item.GetBundledVirtualCurrencyAmount(), 500);
    chest.virtualCurrencyCodeReward = CurrencyType::SC;
    EXPECT_EQ(item.GetBundledVirtualCurrencyAmount(), -1);

    // Custom data values must be strings. The number 3 is refused as the record is set, before
    // anyone looks up the badge.
    record.CustomData = R"({"badge":3})";
    EXPECT_THROW(item.SetCatalogItem(record), std::runtime_error);
}

TEST_F(ItemTest, EquipmentGetsTheGradesOfTiersItHasReached) {
    Grade early{"early"}, mid{"mid"}, late{"late"};
    ItemGradesPreset grades{"grades"};
    grades.gradeTiers = {{Tier::T0, &early}, {Tier::T4_1, &mid}, {Tier::T4_2, &late}};
    rifle.gradesPreset = &grades;
    const auto names = [&] {
        std::vector<std::string> found;
        for (const GradeTier& tier : rifle.AvailableGrades()) found.push_back(tier.grade->name);
        return found;
    };
    // A sub-tier ranks above its main tier and below the next sub-tier: T4_1 reaches the grades of
    // T0 and T4_1 but not T4_2, while plain T4 reaches just the first.
    EXPECT_EQ(names(), (std::vector<std::string>{"early", "mid"}));
    rifle.tier = Tier::T4;
    EXPECT_EQ(names(), (std::vector<std::string>{"early"}));

    CoreStatPreset preset{"attack"};
    preset.coreStatTypeModification.statModifier = StatModifier(0, 12, StatModifierType::ADD, "");
    CustomVariables::IntVariable progression{"attack_per_level", 7};
    rifle.coreStatPreset = &preset;
    // The progression is required even at level 0, where it would add nothing. With it the value
    // is 12 + level * 7, so level 3 gives 12 + 21 = 33.
    EXPECT_THROW(rifle.GetCoreStatValueByLevel(0), std::logic_error);
    rifle.statLevelProgression = &progression;
    EXPECT_EQ(rifle.GetCoreStatValueByLevel(0), 12);
    EXPECT_EQ(rifle.GetCoreStatValueByLevel(3), 33);
}

TEST(TierUtility, SubTiersAndOrder) {
    EXPECT_TRUE(TierUtility::IsSubTier(Tier::T5_4));
    EXPECT_FALSE(TierUtility::IsSubTier(Tier::T5));
    EXPECT_TRUE(TierUtility::IsGreaterOrEqualTo(Tier::T3_1, Tier::T3));
    EXPECT_FALSE(TierUtility::IsGreaterOrEqualTo(Tier::T3_2, Tier::T4));
}

TEST(ItemSharedData, TierDataIsLookedUpAndListedOnce) {
    ItemSharedDataTier tiers{"tiers"};
    tiers.tierDatas.push_back({.tier = Tier::T1, .quantityTextFormat = "x{0}"});
    EXPECT_EQ(tiers.GetTierData(Tier::T1).quantityTextFormat, "x{0}");
    EXPECT_THROW(tiers.GetTierData(Tier::T2), std::out_of_range);
    // The second T1 entry is caught by OnEnable, not by the lookup.
    tiers.tierDatas.push_back({.tier = Tier::T1});
    EXPECT_THROW(tiers.OnEnable(), std::invalid_argument);

    ItemSharedDataCategory categories{"categories"};
    categories.categoryDatas.resize(3);
    EXPECT_NO_THROW(categories.GetCategoryData(Category::gloves));
    EXPECT_THROW(categories.GetCategoryData(Category::gun), std::out_of_range);
}

}  // namespace
}  // namespace rm
