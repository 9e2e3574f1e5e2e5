/*
 * Tests how raw title data texts become typed records, and how the store joins a catalogue, store
 * listings and chest rules to registered items. TitleInformation, Store and the item registry are
 * static, so the fixture clears them around each test. Store tests first register definitions
 * through the fixture, then set the raw title data directly, and only then initialise the store,
 * which reads the chest rules from it. The failure tests check that a load that throws does not
 * count as initialised.
 */
#include <gtest/gtest.h>

#include "backend/store.h"
#include "backend/title_information.h"
#include "items/item.h"
#include "items/item_database.h"
#include "items/reward_system.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// Two features that the title data may switch.
class Features final : public IFeatureUnlockDatabase {
public:
    // An unknown id changes nothing and returns false, which the loader turns into a logged error.
    bool SetFeatureEnabled(const std::string& featureId, bool enabled) override {
        bool* flag = flags.Find(featureId);
        if (flag) *flag = enabled;
        return flag != nullptr;
    }
    // Both start switched off, so a switch to true shows, and a feature that the data does not
    // name can be seen to stay as it was.
    OrderedMap<std::string, bool> flags{{"shop", false}, {"missions", false}};
};

class TitleDataTest : public EngineTest {
protected:
    TitleDataTest() {
        TitleInformation::Clear();
        Store::Clear();
        Item::ClearRegistry();
        // The feature list names "mailbox", which Features does not know, next to "shop", which it
        // does.
        data = {
            {"energy_info", R"({"max":30,"rechargeRateMinutes":12})"},
            {"features_to_unlock", R"([{"featureID":"shop","enabled":true},{"featureID":"mailbox","enabled":true}])"},
            {"chests_configs", R"({"chest_t1":{"freeIntervalSeconds":3600,"keyItemId":"key_t1"}})"}};
    }
    ~TitleDataTest() override {
        TitleInformation::Clear();
        Store::Clear();
        Item::ClearRegistry();
    }

    // Initialize puts the definitions into the registry, so this has to run before
    // Store::Initialize or Item::Get. The definitions are locals of the test that passes them.
    void Register(std::vector<Ref<ItemDefinition>> definitions) {
        database.items = std::move(definitions);
        database.Initialize();
    }

    OrderedMap<std::string, std::string> data;
    Features features;
    ItemDatabase database{"items"};
};

TEST_F(TitleDataTest, KnownKeysAreParsedAndFeaturesSwitchedOnce) {
    TitleInformation::InitializeData(data, features);
    // An unknown feature is reported as an error but does not stop the load: the shop is still
    // switched on and the records are still read.
    ExpectError("FeatureUnlockData not found for back-end title data 'mailbox'");
    ASSERT_TRUE(TitleInformation::IsInitialized);
    EXPECT_EQ(TitleInformation::GetEnergyInfo()->max, 30);
    // The data has no mission record, and that is allowed: the result is empty and the load still
    // succeeds.
    EXPECT_FALSE(TitleInformation::GetMissionConfig().has_value());
    EXPECT_EQ(features.flags, (OrderedMap<std::string, bool>{{"shop", true}, {"missions", false}}));

    // A soft restart keeps the first parse.
    data["energy_info"] = R"({"max":99})";
    // The changed text is not read again, so max stays at 30 instead of becoming 99.
    TitleInformation::InitializeData(data, features);
    EXPECT_EQ(TitleInformation::energyInfo->max, 30);
}

TEST_F(TitleDataTest, AMalformedOrMissingRecordFailsWithoutKeepingHalf) {
    // The other records in the data are sound, so this text in place of a number is the fault that
    // has to fail the load.
    data["speedup_config"] = R"({"multiplier":"fast"})";
    try {
        TitleInformation::InitializeData(data, features);
        ADD_FAILURE();
    } catch (const std::exception& error) {
        // The message names the title data key first, then the member within it, then what was
        // expected.
        EXPECT_STREQ(error.what(), "Title data 'speedup_config': 'multiplier': expected a number");
    }
    EXPECT_FALSE(TitleInformation::IsInitialized);
    // The energy record is valid by itself, yet it is not kept when another record fails.
    EXPECT_FALSE(TitleInformation::energyInfo.has_value());

    // The malformed record goes first, so that the missing feature list is what the next load
    // fails on. Unlike the mission record, that list is required.
    data.Remove("speedup_config");
    data.Remove("features_to_unlock");
    EXPECT_THROW(TitleInformation::InitializeData(data, features), std::runtime_error);
    EXPECT_FALSE(TitleInformation::IsInitialized);
}

TEST_F(TitleDataTest, TheCatalogueGivesChestsTheirRulesAndTheFirstStoreItsPrices) {
    ItemDefinitionChest chest{"chest_t1"};
    // Decides which of the catalogue's prices is the item's own: with HC, the chest's price is the
    // 300 listed below.
    chest.virtualCurrencyCodePrice = CurrencyType::HC;
    ItemDefinitionResource gems{"resource_hc"};
    Register({&chest, &gems});
    // Set directly, without InitializeData, since the store needs just the raw chests_configs
    // text.
    TitleInformation::titleData = data;

    // The record "gloves_lost" has no registered definition, and the catalogue loads all the same.
    const CatalogResult catalog{{{"chest_t1", "chest", "", {{"HC", 300}}, {}},
                                 {"resource_hc", "resource", "", {}, {}},
                                 {"gloves_lost", "gloves", "", {}, {}}}};
    // The first store lists the chest twice, and the first entry's 250 is kept over the later 1.
    // The second store's price for gems must have no effect.
    const std::vector<StoreResult> stores{
        {"gem_store", {{"chest_t1", {{"HC", 250}}}, {"chest_t1", {{"HC", 1}}}}, {}},
        {"ignored", {{"resource_hc", {{"HC", 5}}}}, {}},
    };
    Store::Initialize(catalog, stores);
    EXPECT_TRUE(Store::IsInitialized);
    EXPECT_EQ(chest.chestConfiguration.freeIntervalSeconds, 3600);
    EXPECT_EQ(chest.chestConfiguration.keyItemId, "key_t1");
    EXPECT_TRUE(Item::Get("resource_hc")->HasCatalogItem());
    EXPECT_EQ(Item::Get("chest_t1")->GetVirtualCurrencyPrice(), 300);
    // The first store's prices are found under this fixed id, not under its own name, "gem_store";
    // the name serves for looking up the store segment below.
    EXPECT_EQ(Item::Get("chest_t1")->GetVirtualCurrencyPrice("store_currency_hard"), 250);
    // Null shows that the second store, which prices this item at 5, was passed over.
    EXPECT_EQ(Item::Get("resource_hc")->GetStoreItem("store_currency_hard"), nullptr);
    EXPECT_NE(Store::GetShopStoreSegment("gem_store"), nullptr);
}

TEST_F(TitleDataTest, CatalogueAndStoreMistakesStopTheLoad) {
    ItemDefinitionChest chest{"chest_t1"};
    // A resource under a chest's id, for the case where the catalogue and the definition disagree
    // about the kind of item.
    ItemDefinitionResource crate{"chest_t2"};
    ItemDefinitionPrivilegeCard card{"noads_card"};
    Register({&chest, &crate, &card});
    const CatalogResult good{{{"chest_t1", "chest", "", {}, {}}}};
    struct Case {
        const char* what;
        CatalogResult catalog;
        // Absent and empty differ: no list of stores is allowed, as the end of this test shows,
        // but a list with nothing in it is a mistake.
        std::optional<std::vector<StoreResult>> stores;
        bool withChestConfigs;
    };
    const Case cases[] = {
        {"no chests_configs", good, std::nullopt, false},
        {"a chest defined as something else", {{{"chest_t2", "chest", "", {}, {}}}}, std::nullopt, true},
        {"an empty list of stores", good, std::vector<StoreResult>{}, true},
        {"an unknown store item", good, std::vector<StoreResult>{{"s", {{"gun_lost", {}}}, {}}}, true},
        {"a privilege card without its gems",
         {{{"noads_card", "privilege_card", "", {{"RM", 499}}, {}}}},
         std::nullopt,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty store, so that nothing from the case before can decide
        // its outcome.
        Store::Clear();
        TitleInformation::titleData = c.withChestConfigs ? data : OrderedMap<std::string, std::string>{};
        EXPECT_THROW(Store::Initialize(c.catalog, c.stores), std::runtime_error);
        EXPECT_FALSE(Store::IsInitialized);
    }
    // With no stores at all, prices are the catalogue's.
    Store::Clear();
    TitleInformation::titleData = data;
    Store::Initialize(good, std::nullopt);
    EXPECT_TRUE(Store::IsInitialized);
}

}  // namespace
}  // namespace rm
