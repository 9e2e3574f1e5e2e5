/*
 * Checks how the local back end starts, saves, reloads and recovers. The tests save through the
 * fixture, change or damage the files, and restart, then compare the contexts in memory with what
 * lies on disk. Later tests feed it broken configurations and check how user data and item
 * instances are handed out.
 */
#include "backend/local_backend.h"

#include "backend/item_instance_creator.h"
#include "backend/local_backend_json.ipp"
#include "backend_test.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/saves/data_persistence.h"
#include "platform/files.h"

namespace rm {

/// A player file whose envelope is sound but whose record is not a player.
struct WrongPlayer {};
// SaveJSON wraps this text as it would a real player's, so the damage lies in the content alone:
// the id is a number and the HC balance a word.
template <>
struct JsonText<WrongPlayer> {
    static std::string Write(const WrongPlayer&) { return R"({"id":5,"userVirtualCurrency":{"HC":"many"}})"; }
    static WrongPlayer Read(std::string_view) { return {}; }
};

namespace {

using Backend = LocalBackend;

TEST_F(BackendTest, AFirstStartMakesAPlayerThatTheNextStartLoads) {
    // A fixed server time lets the login date be compared exactly.
    DateTimeTracker::ServerTime = DateTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 29));
    Start();
    ASSERT_TRUE(Backend::IsInitialized);
    EXPECT_TRUE(Backend::PlayerCtx->IsFirstLogin());
    const std::string id = Backend::PlayerCtx->ID();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Backend::PlayerCtx->GetUserVirtualCurrencyDeepCopy(),
              (OrderedMap<std::string, int>{{"HC", 20}, {"SC", 400}}));
    EXPECT_EQ(Backend::PlayerCtx->LastLoginUTC(), DateTimeTracker::ServerTime);
    // The player and the inventory are each announced once.
    ASSERT_EQ(autoSaved.size(), 2u);
    EXPECT_TRUE(Backend::PlayerCtx->IsDirty());
    EXPECT_TRUE(Backend::PlayerCtxInv->IsDirty());
    SaveAll();
    EXPECT_TRUE(Files::Exists("pctx"));
    EXPECT_TRUE(Files::Exists("pctx_inv"));

    // The move in time makes the second login differ from the saved one, so a date merely loaded
    // from the file would fail below.
    DateTimeTracker::ServerTime += std::chrono::hours(30);
    Restart();
    EXPECT_FALSE(Backend::PlayerCtx->IsFirstLogin());
    EXPECT_EQ(Backend::PlayerCtx->ID(), id);
    EXPECT_EQ(Backend::PlayerCtx->LastLoginUTC(), DateTimeTracker::ServerTime);
    // Every start logs in anew, so the player is written again at the first save.
    EXPECT_TRUE(Backend::PlayerCtx->IsDirty());
    // Loading alone does not dirty the inventory, unlike the player.
    EXPECT_FALSE(Backend::PlayerCtxInv->IsDirty());

    // A soft restart keeps the contexts and reads no file.
    Files::Delete("pctx");
    const DateTime login = Backend::PlayerCtx->LastLoginUTC();
    DateTimeTracker::ServerTime += std::chrono::hours(1);
    // Start without the reset in Restart: the contexts are still in memory, so neither the deleted
    // file nor the later hour may show.
    Start();
    EXPECT_EQ(Backend::PlayerCtx->ID(), id);
    EXPECT_EQ(Backend::PlayerCtx->LastLoginUTC(), login);
}

TEST_F(BackendTest, ASavedPlayerIsWrittenUnderItsOwnNamesAndFilledIntoTheDefaults) {
    Start();
    Backend::UpdateUserData("tutorial_progress", R"({"optional":[]})", 0);
    SaveAll();
    const auto saved = DataPersistence::LoadJSON<PlayerContext>("pctx", true);
    ASSERT_TRUE(saved);
    // The ordered type keeps the members as they were written; the plain one would sort them by
    // name and hide a change of order.
    nlohmann::ordered_json content = nlohmann::ordered_json::parse(JsonText<PlayerContext>::Write(saved->content));
    std::vector<std::string> members;
    for (const auto& [name, value] : content.items()) members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"id", "lastLoginUTC", "userData", "userReadOnlyData", "userVirtualCurrency"}));
    EXPECT_EQ(content["userData"]["tutorial_progress"]["Value"], R"({"optional":[]})");
    EXPECT_EQ(content["userData"]["tutorial_progress"]["Permission"], 0);

    // SC is absent from the text and reads as 0, not as the 400 a new player is given.
    const auto withoutCoins = JsonText<PlayerContext>::Read(R"({"id":"x","userVirtualCurrency":{"HC":7}})");
    EXPECT_EQ(withoutCoins.GetUserVirtualCurrencyDeepCopy(), (OrderedMap<std::string, int>{{"HC", 7}, {"SC", 0}}));
}

TEST_F(BackendTest, UnreadableSavesAreMovedAsideBeforeANewPlayerBegins) {
    Start();
    Backend::GrantItem("scrap", 3);
    SaveAll();
    Backend::GrantItem("scrap", 1);
    SaveAll();  // Now there is a backup too.
    const std::string damaged = "not a save";
    // Both the save and its backup are damaged, so there is nothing sound to fall back on for the
    // player.
    Files::Write("pctx", damaged);
    Files::Write("pctx.bak", damaged);
    const std::string inventory = Files::Read("pctx_inv");

    Restart();
    ExpectError("TryLoadFromFile failed");
    ExpectError("cannot be read");
    EXPECT_TRUE(Backend::PlayerCtx->IsFirstLogin());
    EXPECT_EQ(Backend::PlayerCtxInv->UserInventory().size(), 2u);  // Its own file was sound.
    // Saving the new player must not overwrite the damaged files, so they are looked for only
    // after this.
    SaveAll();
    std::vector<std::string> aside;
    for (const std::string& name : Files::List()) {
        if (name.find(".unreadable-") != std::string::npos) aside.push_back(name);
    }
    // One for the save and one for the backup; the names are read below, so a wrong count ends the
    // test here.
    ASSERT_EQ(aside.size(), 2u);
    for (const std::string& name : aside) EXPECT_EQ(Files::Read(name), damaged) << name;
    EXPECT_EQ(Files::Read("pctx_inv"), inventory);
}

TEST_F(BackendTest, EveryKindOfDamagedPlayerFileGivesANewPlayerAndIsKept) {
    Start();
    SaveAll();
    const std::string good = Files::Read("pctx");
    // Written under the player's own file name to obtain bytes that pass the envelope's checks,
    // then read back as one of the cases.
    ASSERT_TRUE(DataPersistence::SaveJSON("pctx", WrongPlayer{}, true));
    const std::string wronglyTyped = Files::Read("pctx");
    struct Damage {
        const char* what;
        std::string bytes;
    };
    const Damage damages[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"a flipped bit",
         [&] {
             std::string flipped = good;
             // Changes the lowest bit of the middle byte and keeps the length, so a check of size
             // alone would miss it.
             flipped[flipped.size() / 2] ^= 0x01;
             return flipped;
         }()},
        {"empty", ""},
        {"a sound file of the wrong shape", wronglyTyped},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Files kept from the previous case would otherwise be there for this one to load or
        // count.
        for (const std::string& name : Files::List()) Files::Delete(name);
        Files::Write("pctx", damage.bytes);
        Restart();
        EXPECT_TRUE(Backend::PlayerCtx->IsFirstLogin());
        // Nothing has been saved since the restart, so a file of this name could only be the
        // damaged one left in place.
        EXPECT_FALSE(Files::Exists("pctx"));
        int kept = 0;
        // Counts by content, whatever the file is now called: each match adds 1, so a lost file
        // gives 0 and a second copy gives 2.
        for (const std::string& name : Files::List()) kept += Files::Read(name) == damage.bytes;
        EXPECT_EQ(kept, 1);
    }
    ExpectError("TryLoadFromFile failed");
    ExpectError("cannot be read");
}

TEST_F(BackendTest, AMalformedConfigurationStopsTheStartWithItsCause) {
    struct Case {
        const char* what;
        // A pointer to member names the one field that the case replaces.
        std::string TitleConfig::* text;
        std::string value;
        const char* message;
    };
    const Case cases[] = {
        {"broken title data", &TitleConfig::jsonTitleData, "{", "title data is malformed"},
        {"no tutorial_config", &TitleConfig::jsonTitleData, R"({"features_to_unlock":"[]"})", "no 'tutorial_config'"},
        {"a catalogue of the wrong shape", &TitleConfig::jsonCatalog, R"({"Catalog":{}})",
         "catalogue is malformed: 'Catalog': expected a list"},
        {"no starting gems", &TitleConfig::jsonInitialCurrency, R"([{"CurrencyCode":"SC"}])",
         "starting currencies have no 'HC'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the fixture's working configuration, so the replaced text is the only thing
        // that can stop the start.
        TitleConfig broken{"broken"};
        broken.jsonTitleData = config.jsonTitleData;
        broken.jsonCatalog = config.jsonCatalog;
        broken.jsonCatalogStores = config.jsonCatalogStores;
        broken.jsonInitialCurrency = config.jsonInitialCurrency;
        broken.*c.text = c.value;
        // The routine is made outside the try block, so the error has to come out of a step.
        Routine start = Backend::Initialize(&broken);
        try {
            while (start.Step()) {
            }
            // This records a failure without throwing, so the handler below does not swallow it.
            ADD_FAILURE() << "started";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
        EXPECT_FALSE(Backend::IsInitialized);
        // The next case must not begin with what a start that stopped halfway has left in the
        // static state.
        Backend::ResetForTests();
    }
}

TEST_F(BackendTest, UserDataReadsAsJsonOrAsPlainText) {
    Start();
    // An unknown key gives no value, which is distinct from an empty text.
    EXPECT_EQ(Backend::GetUserDataParsedOrDefault<std::string>("nothing", false), std::nullopt);
    Backend::UpdateUserData("count", "12", 0);
    EXPECT_EQ(Backend::GetUserDataParsedOrDefault<std::string>("count", false), "12");
    // The same stored text reads as the string "12" with false and as the number 12 with true.
    EXPECT_EQ(Backend::GetUserDataParsedOrDefault<int>("count", true), 12);
    Backend::UpdateUserReadOnlyData("stage_progress", R"({"stageId":"two"})", 0);
    // A stored value of the wrong type throws; the default is not used to cover it.
    EXPECT_THROW(Backend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::StageProgress>("stage_progress"),
                 std::runtime_error);
}

TEST_F(BackendTest, HandedOutInstancesAreCopiesWithoutBundlesOrCustomData) {
    Start();
    Backend::GrantItem("scrap", 2);
    // A reference into the live inventory, so the fields set below belong to the stored instance
    // and could reach a copy.
    ItemInstance& owned = Backend::PlayerCtxInv->UserInventory().front();
    EXPECT_THAT(owned.ItemInstanceId, testing::StartsWith("local-"));
    // The prefix takes 6 of the 42 characters and leaves 36, as many as in a player's id.
    EXPECT_EQ(owned.ItemInstanceId.size(), 42u);
    EXPECT_EQ(owned.ItemClass, "resource");
    owned.BundleContents = std::vector<std::string>{"coins"};
    owned.CustomData = OrderedMap<std::string, std::string>{{"note", "x"}};
    const ItemInstance copy = Backend::PlayerCtxInv->GetInventoryDeepCopy().front();
    EXPECT_EQ(copy.ItemInstanceId, owned.ItemInstanceId);
    EXPECT_EQ(copy.RemainingUses, 2);
    // Either optional holding a value would make this true, so both must be empty.
    EXPECT_FALSE(copy.BundleContents || copy.CustomData);
}

}  // namespace
}  // namespace rm
