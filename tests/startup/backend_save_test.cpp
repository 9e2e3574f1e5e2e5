/*
 * Checks that a purchase, which changes the currency in one context and the items in another,
 * survives a broken save as a whole or not at all. Each round starts the back end on an empty
 * folder, saves, makes the purchase, breaks the next save at a chosen file operation and starts
 * again from what is on disk. A round in which the fault is never reached ends the search.
 */
#include <gtest/gtest.h>

#include "backend/local_backend.h"
#include "foundation/game_assets.h"
#include "items/item.h"
#include "items/item_database.h"
#include "items/item_definition.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "startup/save_manager.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

/// The back end's two contexts, saved by the auto-saver as a start-up would have it.
class BackendSaveTest : public DataFolderTest {
protected:
    BackendSaveTest() {
        UseGameAssets();
        // The item registry is static, so it is emptied before the database fills it and again
        // after the test.
        Item::ClearRegistry();
        blueprint.category = Category::blueprint;
        database.items = {&blueprint};
        database.Initialize();
        config.jsonTitleData = R"({"tutorial_config":"{}"})";
        config.jsonCatalog = R"({"Catalog":[]})";
        config.jsonCatalogStores = "null";
        config.jsonInitialCurrency =
            R"([{"CurrencyCode":"SC","InitialDeposit":400},{"CurrencyCode":"HC","InitialDeposit":20}])";
    }
    ~BackendSaveTest() override {
        Stop();
        LocalBackend::ResetForTests();
        Item::ClearRegistry();
    }

    /// A new process: the auto-saver, the recovery of a pass cut short, then the back end's load.
    void Start() {
        // A round starts twice, so the saver of the previous start has to go before a new one is
        // made.
        Stop();
        LocalBackend::ResetForTests();
        saver = SceneObject::Create("global systems").Add<SaveManager>();
        // Has to come before the back end loads, or the load could read one context from before
        // the broken pass and the other from after it.
        SaveManager::FinishInterruptedSave();
        Routine start = LocalBackend::Initialize(&config);
        // Steps the routine to its end here, without running frames.
        while (start.Step()) {
        }
    }
    void Stop() {
        if (saver) Destroy(saver->Object());
        // Destruction is completed by the frames that follow, not by Destroy itself.
        RunFrames();
    }
    /// The soft currency and the blueprints, which a purchase changes together.
    static std::pair<int, int> Held() {
        const auto& inventory = LocalBackend::PlayerCtxInv->UserInventory();
        const auto owned = std::ranges::find(inventory, std::string("blueprint_gloves"), &ItemInstance::ItemId);
        // No entry, or an entry without a count of uses, reads as 0 blueprints.
        return {LocalBackend::PlayerCtx->UserVirtualCurrency().At("SC"),
                owned == inventory.end() ? 0 : owned->RemainingUses.value_or(0)};
    }

    TitleConfig config{"test_title"};
    // Declared before the database, which holds its address, so it is destroyed after it.
    ItemDefinitionResource blueprint{"blueprint_gloves"};
    ItemDatabase database{"items"};
    Ref<SaveManager> saver;
};

TEST_F(BackendSaveTest, APurchaseCutShortAtAnyFileOperationIsKeptWholeOrNotAtAll) {
    for (const auto effect : {FileFaults::Effect::Fail, FileFaults::Effect::Kill}) {
        // Breaks the 1st, 2nd, 3rd operation and so on, until nth is larger than the number of
        // operations in a pass.
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(
                fmt::format("{} at operation {}", effect == FileFaults::Effect::Kill ? "Killed" : "Failed", nth));
            for (const std::string& name : Files::List()) Files::Delete(name);
            Start();
            saver->ForceSave();
            ASSERT_EQ(Held(), std::pair(400, 0));

            // 400 - 150 = 250 of the currency and 5 blueprints; a result such as 250 and 0 would
            // be a torn purchase.
            LocalBackend::GrantVirtualCurrency("SC", -150);
            LocalBackend::GrantItem("blueprint_gloves", 5);
            FileFaults::Arm(nth, effect);
            try {
                // A failed operation makes the pass return false and log an error, while a kill
                // leaves by exception.
                if (!saver->AutoSave()) ExpectError("The save pass did not finish");
            } catch (const FileFaults::Killed&) {
            }
            const bool fired = FileFaults::Fired();
            FileFaults::Disarm();

            Start();
            const std::pair<int, int> held = Held();
            EXPECT_TRUE(held == std::pair(400, 0) || held == std::pair(250, 5)) << held.first << ", " << held.second;
            // No fault was reached, so the pass was complete and the old state is no longer
            // acceptable.
            if (!fired) {
                EXPECT_EQ(held, std::pair(250, 5));
                break;
            }
            ASSERT_LT(nth, 100);
        }
    }
}

}  // namespace
}  // namespace rm
