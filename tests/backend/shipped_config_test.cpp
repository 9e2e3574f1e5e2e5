/*
 * Loads the configuration and item database that ship with the game, then checks that they agree
 * with each other. The load runs in a fixed order: title context, title data, item definitions,
 * and finally the store, which joins catalogue records to items already registered. Prices and
 * chest rewards are checked last because they need all of these in place. The loaded data lives in
 * static state, which the fixture clears before and after the test.
 */
#include "backend/local_backend.h"
#include "backend/store.h"
#include "backend/title_information.h"
#include "foundation/constants.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/reward_system.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// Accepts every feature, and remembers what it was told.
class AnyFeature final : public IFeatureUnlockDatabase {
public:
    // Returning true marks the feature as known; a false would have the load report an error for
    // it.
    bool SetFeatureEnabled(const std::string& featureId, bool enabled) override {
        switched[featureId] = enabled;
        return true;
    }
    // Keyed by feature, so one that is switched twice still counts once in the size.
    OrderedMap<std::string, bool> switched;
};

// Clears on both sides of a test: the constructor removes what earlier tests may have left behind,
// and the destructor keeps this test's data from reaching later ones.
class ShippedConfigTest : public EngineTest {
protected:
    ShippedConfigTest() {
        LocalBackend::ResetForTests();
        TitleInformation::Clear();
        Store::Clear();
        Item::ClearRegistry();
    }
    ~ShippedConfigTest() override {
        LocalBackend::ResetForTests();
        TitleInformation::Clear();
        Store::Clear();
        Item::ClearRegistry();
        RewardSystem::SetItemDatabase({});
    }
};

TEST_F(ShippedConfigTest, TheGamesConfigurationLoadsWhole) {
    LocalBackend::LoadTitleContext(TitleConfig::Shipped());
    AnyFeature features;
    TitleInformation::InitializeData(LocalBackend::TitleCtx.TitleData, features);
    // Stops the test here on failure, since the lines below dereference records that a failed load
    // leaves empty.
    ASSERT_TRUE(TitleInformation::IsInitialized);
    EXPECT_EQ(features.switched.size(), 6u);
    EXPECT_TRUE(TitleInformation::missionConfig && TitleInformation::energyInfo && TitleInformation::conversionInfo &&
                TitleInformation::rateUsInfo && TitleInformation::battleSpeedUpConfig &&
                TitleInformation::dailyConfigSet && TitleInformation::offlineEarningsConfig);
    EXPECT_FALSE(TitleInformation::energyInfo->replenishPopUpInfo.hcPurchase->empty());

    ItemDatabaseFile::Shipped().Initialize();
    // Store::Initialize accepts a catalogue record that has no item definition, so this loop is
    // what catches one; the message names the id.
    for (const CatalogItem& record : LocalBackend::TitleCtx.CatalogResult.Catalog) {
        EXPECT_TRUE(Item::Exists(record.ItemId)) << record.ItemId;
    }
    Store::Initialize(LocalBackend::TitleCtx.CatalogResult, LocalBackend::TitleCtx.StoresResults);

    for (const char* id : {"chest_t1", "chest_t2", "chest_t3"}) {
        SCOPED_TRACE(id);
        const Item& chest = *Item::Get(id);
        EXPECT_GT(chest.GetVirtualCurrencyPrice(), 0);
        // Casting to a reference throws if the definition is of another type, so a chest id that
        // is not defined as a chest fails the test.
        auto& rules = dynamic_cast<ItemDefinitionChest&>(*chest.Definition()).chestConfiguration;
        const auto granted = RewardSystem::Grant(rules.reward);
        EXPECT_GT(granted.virtualCurrencies.At("SC"), 0);
        EXPECT_FALSE(granted.items.empty()) << "every chest holds gear";
    }
    EXPECT_GT(Item::Get("noads_card")->GetBundledVirtualCurrencyAmount(), 0);
    // Asks for the price in one particular store, which is separate from the catalogue price
    // checked for the chests.
    EXPECT_GT(Item::Get("resource_sc")->GetVirtualCurrencyPrice(Constants::STORE_ID_HC), 0);
}

}  // namespace
}  // namespace rm
