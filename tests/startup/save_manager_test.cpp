/*
 * Checks when the auto-saver runs a pass and that a pass changes its files together. Records
 * register with the saver and are marked dirty; a pass writes their temporaries, then a marker
 * naming them, then renames the temporaries over the real files, and FinishInterruptedSave settles
 * at the next start what a broken pass left. The fault tests break the file operations one after
 * another and compare two records that change together. The conditions that hold a save back are
 * static hooks, which the fixture keeps and restores.
 */
#include "startup/save_manager.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/local_backend.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/time.h"
#include "foundation/game_assets.h"
#include "foundation/saves/data_persistence.h"
#include "foundation/saves/saveable.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "startup/save_commit.h"
#include "support/data_folder_test.h"

namespace rm {

// The content of the test records: one number, enough to tell an old state from a new one.
struct Tally {
    int value = 0;
};

template <>
struct JsonText<Tally> {
    static std::string Write(const Tally& tally) { return nlohmann::json{{"value", tally.value}}.dump(); }
    static Tally Read(std::string_view text) { return {nlohmann::json::parse(text).at("value").get<int>()}; }
};

namespace {

/// A record that notes the order in which passes write it.
class TallyFile final : public ISaveable {
public:
    // The list belongs to the fixture and is shared by its records, so one list shows the order
    // across files.
    TallyFile(std::string name, std::vector<std::string>& writes) : name(std::move(name)), writes(writes) {}

    bool IsDirty() const override { return dirty; }
    const std::string& FileName() const override { return name; }
    void SetDirty(bool value) override { dirty = value; }
    void WriteTemporary() const override {
        writes.push_back(name);
        DataPersistence::WriteTemporary(name, Tally{value}, true);
    }

    // Changes memory alone. The disk keeps the old value until a pass finds the record dirty.
    void Set(int newValue) {
        value = newValue;
        dirty = true;
    }
    /// What a fresh start reads; -1 for nothing.
    int Loaded() const {
        // Reads the real file, not the value in memory, so a test sees what was truly saved.
        const auto loaded = DataPersistence::LoadJSON<Tally>(name, true);
        return loaded ? loaded->content.value : -1;
    }

private:
    std::string name;
    std::vector<std::string>& writes;
    int value = 0;
    bool dirty = false;
};

class SaveManagerTest : public DataFolderTest {
protected:
    SaveManagerTest() {
        UseGameAssets();
        // Passes then run when a test asks for one, and a timed save cannot use up an armed fault.
        SaveManager::AutoSaveEnabled = false;
        RunFrames();
    }
    ~SaveManagerTest() override {
        // The saver goes first, while the records registered with it still exist; they are members
        // and are destroyed after this body.
        Destroy(saver.Object());
        RunFrames();
        SaveManager::IsLoadingScreen = isLoadingScreen;
        SaveManager::AdWillBeDisplayed = adWillBeDisplayed;
        SaveManager::LoadingAd = loadingAd;
    }

    /// Stands for the whole of a file's state on disk: the two records always change together.
    std::pair<int, int> LoadedPair() const { return {pctx.Loaded(), inventory.Loaded()}; }
    static bool LeavesNoTemporaries() {
        return std::ranges::none_of(Files::List(), [](const std::string& name) {
            // A finished pass or recovery leaves neither temporaries nor the marker behind.
            return name.ends_with(".tmp") || name == SaveCommit::MARKER_NAME;
        });
    }
    static void EmptyFolder() {
        for (const std::string& name : Files::List()) Files::Delete(name);
    }

    // Copies taken before a test can replace the hooks, for the destructor to put back.
    const std::function<bool()> isLoadingScreen = SaveManager::IsLoadingScreen;
    const std::function<bool()> adWillBeDisplayed = SaveManager::AdWillBeDisplayed;
    const std::function<bool()> loadingAd = SaveManager::LoadingAd;
    SaveManager& saver = SceneObject::Create("global systems").Add<SaveManager>();
    // Declared before the records, which hold a reference to it.
    std::vector<std::string> writes;
    TallyFile pctx{"pctx", writes};
    TallyFile inventory{"pctx_inv", writes};
    TallyFile missions{"missions", writes};
};

TEST_F(SaveManagerTest, WritesTheDirtyRecordsLastRegisteredFirstEachOnce) {
    LocalBackend::OnAddToAutoSave.Raise(pctx);
    LocalBackend::OnAddToAutoSave.Raise(inventory);
    MissionManager::OnAddToAutoSave.Raise(missions);
    // A second registration, by another route, adds nothing and does not move the record: "pctx"
    // came first and is still written last.
    PlayerInformation::OnAddToAutoSave.Raise(pctx);
    pctx.Set(1);
    inventory.Set(1);
    missions.Set(1);
    ASSERT_TRUE(saver.AutoSave());
    EXPECT_THAT(writes, testing::ElementsAre("missions", "pctx_inv", "pctx"));
    EXPECT_FALSE(pctx.IsDirty() || inventory.IsDirty() || missions.IsDirty());
    EXPECT_TRUE(LeavesNoTemporaries());

    writes.clear();
    MissionManager::OnRemoveFromAutoSave.Raise(missions);
    // Removing a record that is no longer registered has no effect.
    MissionManager::OnRemoveFromAutoSave.Raise(missions);
    missions.Set(2);
    inventory.Set(2);
    ASSERT_TRUE(saver.AutoSave());
    EXPECT_THAT(writes, testing::ElementsAre("pctx_inv")) << "Clean and unregistered records are left alone";
    // Memory holds 2 by now, but without registration the file stays at 1.
    EXPECT_EQ(missions.Loaded(), 1);
}

TEST_F(SaveManagerTest, APassFailedOrKilledAtAnyFileOperationLoadsTheWholeOldOrTheWholeNewState) {
    saver.AddToAutoSave(pctx);
    saver.AddToAutoSave(inventory);
    saver.AddToAutoSave(missions);
    for (const auto effect : {FileFaults::Effect::Fail, FileFaults::Effect::Kill}) {
        // Raises the number of the broken operation until a pass ends before reaching it; by then
        // each operation has been broken once.
        for (int nth = 1;; ++nth) {
            const bool kill = effect == FileFaults::Effect::Kill;
            SCOPED_TRACE(fmt::format("{} at operation {}", kill ? "Killed" : "Failed", nth));
            EmptyFolder();
            pctx.Set(1);
            inventory.Set(1);
            missions.Set(1);
            // Puts a complete old state on disk, 1 in each file, for the broken pass to start
            // from.
            ASSERT_TRUE(saver.AutoSave());
            // Blueprints spent on a level: both files change, the third not.
            pctx.Set(2);
            inventory.Set(2);

            FileFaults::Arm(nth, effect);
            // Stays false when a kill leaves the pass by exception, so both kinds of broken pass
            // are handled alike below.
            bool saved = false;
            try {
                saved = saver.AutoSave();
            } catch (const FileFaults::Killed&) {
            }
            const bool fired = FileFaults::Fired();
            FileFaults::Disarm();
            if (!saved) {
                // Were the flags cleared too early, the next pass would skip these records and the
                // change would be lost.
                EXPECT_TRUE(pctx.IsDirty() && inventory.IsDirty()) << "A pass that did not finish stays dirty";
                if (!kill) ExpectError("The save pass did not finish");
            }

            // Does what the next start does before loading. It either carries the pass through or
            // throws it away.
            SaveManager::FinishInterruptedSave();
            const std::pair<int, int> loaded = LoadedPair();
            // A pair such as (1, 2) would mean that one file is new and the other old.
            EXPECT_TRUE(loaded == std::pair(1, 1) || loaded == std::pair(2, 2))
                << loaded.first << ", " << loaded.second;
            // Once the pass has reported success, falling back to the old state is not allowed
            // either.
            if (saved) EXPECT_EQ(loaded, std::pair(2, 2));
            EXPECT_EQ(missions.Loaded(), 1);
            EXPECT_TRUE(LeavesNoTemporaries());

            // After a kill there is no process left to try again, so a further pass is checked for
            // failures alone.
            if (!kill) {
                ASSERT_TRUE(saver.AutoSave()) << "The next pass recovers";
                EXPECT_EQ(LoadedPair(), std::pair(2, 2));
            }
            if (!fired) break;
            ASSERT_LT(nth, 100);
        }
    }
}

TEST_F(SaveManagerTest, AStartStoppedOrFailingWhileItFinishesAPassStillLoadsAWholeState) {
    saver.AddToAutoSave(pctx);
    saver.AddToAutoSave(inventory);
    // Every point at which a pass can be killed, then every point of the start after it.
    for (int killedAt = 1;; ++killedAt) {
        bool passKillFired = false;
        for (const auto effect : {FileFaults::Effect::Fail, FileFaults::Effect::Kill}) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(fmt::format("Pass killed at {}, start {} at {}", killedAt,
                                         effect == FileFaults::Effect::Kill ? "killed" : "failed", nth));
                EmptyFolder();
                pctx.Set(1);
                inventory.Set(1);
                ASSERT_TRUE(saver.AutoSave());
                pctx.Set(2);
                inventory.Set(2);
                FileFaults::Arm(killedAt, FileFaults::Effect::Kill);
                try {
                    saver.AutoSave();
                } catch (const FileFaults::Killed&) {
                }
                // Noted before the next Arm, which sets up a new fault for the recovery.
                passKillFired = FileFaults::Fired();

                // From here on it is the recovery that gets broken, not the pass.
                FileFaults::Arm(nth, effect);
                try {
                    SaveManager::FinishInterruptedSave();
                } catch (const FileFaults::Killed&) {
                } catch (const FileError&) {
                }
                const bool fired = FileFaults::Fired();
                FileFaults::Disarm();

                // A second start, undisturbed this time. It must cope with whatever the broken one
                // left, so recovery has to be repeatable from any point.
                SaveManager::FinishInterruptedSave();
                const std::pair<int, int> loaded = LoadedPair();
                EXPECT_TRUE(loaded == std::pair(1, 1) || loaded == std::pair(2, 2))
                    << loaded.first << ", " << loaded.second;
                EXPECT_TRUE(LeavesNoTemporaries());
                if (!fired) break;
                ASSERT_LT(nth, 100);
            }
        }
        // The pass ran to its end without being killed, so there are no further points to try.
        if (!passKillFired) break;
        ASSERT_LT(killedAt, 100);
    }
}

TEST_F(SaveManagerTest, AStartDeletesTemporariesThatNoWholeMarkerNames) {
    saver.AddToAutoSave(pctx);
    saver.AddToAutoSave(inventory);
    pctx.Set(1);
    inventory.Set(1);
    ASSERT_TRUE(saver.AutoSave());

    // Takes a real marker from a pass killed at its first rename. The marker is complete by then,
    // while the files still hold 1.
    const std::string whole = [&] {
        pctx.Set(2);
        inventory.Set(2);
        FileFaults::Arm(1, FileFaults::Effect::Kill, FileFaults::Operation::Rename);
        EXPECT_THROW(saver.AutoSave(), FileFaults::Killed);
        FileFaults::Disarm();
        return Files::Read(SaveCommit::MARKER_NAME);
    }();
    struct Damage {
        const char* what;
        std::string marker;
    };
    // Each marker is damaged in a different way; none may lead to the temporaries being used.
    const Damage cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"a flipped bit",
         [&] {
             std::string text = whole;
             // Changes one character and keeps the length, so the damage cannot be told from the
             // size.
             text[12] ^= 0x01;
             return text;
         }()},
        {"wrongly typed", R"({"files":"pctx","hash":7})"},
        {"missing", ""},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        Files::Write("pctx.tmp", Files::Read("pctx"));
        // Not a readable record. If recovery moved it into place, the pair below would no longer
        // load as (1, 1).
        Files::Write("pctx_inv.tmp", "half a record");
        // Told apart by its name, since its text is as empty as that of the "empty" case. Here
        // there must be no marker file at all.
        if (std::string_view(damage.what) == "missing") {
            Files::Delete(SaveCommit::MARKER_NAME);
        } else {
            Files::Write(SaveCommit::MARKER_NAME, damage.marker);
        }
        SaveManager::FinishInterruptedSave();
        EXPECT_TRUE(LeavesNoTemporaries());
        EXPECT_EQ(LoadedPair(), std::pair(1, 1));
    }
}

TEST_F(SaveManagerTest, SavesEveryTenSecondsOfRealTimeWhileEnabled) {
    saver.AddToAutoSave(pctx);
    SaveManager::AutoSaveEnabled = true;
    pctx.Set(1);
    RunFor(9.9);
    EXPECT_TRUE(pctx.IsDirty());
    // 9.9 + 0.2 = 10.1 seconds, just past the first period.
    RunFor(0.2);
    EXPECT_FALSE(pctx.IsDirty());

    // The game's own clock may stand still; the period does not.
    Time::SetScale(0);
    pctx.Set(2);
    // 10.1 + 9.8 = 19.9, just short of the second period; the 0.3 below takes it to 20.2.
    RunFor(9.8);
    EXPECT_TRUE(pctx.IsDirty());
    RunFor(0.3);
    EXPECT_FALSE(pctx.IsDirty());
    Time::SetScale(1);

    SaveManager::AutoSaveEnabled = false;
    pctx.Set(3);
    // Three periods pass without a save while the switch is off. ForceSave does not look at the
    // switch.
    RunFor(30);
    EXPECT_TRUE(pctx.IsDirty());
    saver.ForceSave();
    EXPECT_FALSE(pctx.IsDirty());
    EXPECT_EQ(pctx.Loaded(), 3);
}

TEST_F(SaveManagerTest, ADueSaveWaitsForLoadsAndAdsButNotPastTheThirdTime) {
    saver.AddToAutoSave(pctx);
    SaveManager::AutoSaveEnabled = true;
    // Keeps the steps of 10 seconds below a little past the moment a save is due, so each takes in
    // exactly one.
    RunFor(0.1);
    // With all three hooks saying no, the one set in the loop is alone in holding the save back.
    SaveManager::IsLoadingScreen = SaveManager::AdWillBeDisplayed = SaveManager::LoadingAd = [] { return false; };
    auto& analytics = Device::Install<ScriptedAnalytics>();
    bool deferring = false;
    const auto defer = [&] { return deferring; };
    for (auto* condition : {&SaveManager::IsLoadingScreen, &SaveManager::AdWillBeDisplayed, &SaveManager::LoadingAd}) {
        *condition = defer;
        deferring = true;
        // Saves fall due after 10, 20 and 30 seconds: the first two are put off, the third goes
        // through and logs an error.
        pctx.Set(1);
        RunFor(10);
        RunFor(10);
        EXPECT_TRUE(pctx.IsDirty()) << "Deferred twice";
        ASSERT_FALSE(analytics.lines.empty());
        EXPECT_THAT(analytics.lines.back(), testing::StartsWith("AutoSaveDeniedTimes: 2. IsLoadingScreen? "))
            << "The crash reporter hears of each deferral";
        RunFor(10);
        EXPECT_FALSE(pctx.IsDirty()) << "Saved the third time regardless";
        ExpectError("Auto Save was denied for 3 times in a row");

        // The count starts again after a save.
        pctx.Set(2);
        // Two periods again. Had the count not gone back to 0, one of them would already have
        // forced a save.
        RunFor(20);
        EXPECT_TRUE(pctx.IsDirty());
        // With the hook released, the third save is an ordinary one and no error is expected.
        deferring = false;
        RunFor(10);
        EXPECT_FALSE(pctx.IsDirty());
        *condition = [] { return false; };
    }
    // The fixture knows nothing of this device, so the test puts the usual one back itself.
    Device::Restore<Analytics>();
}

TEST_F(SaveManagerTest, GoingToTheBackgroundSavesUnlessAnAdTookItThere) {
    saver.AddToAutoSave(pctx);
    pctx.Set(1);
    SaveManager::AdWillBeDisplayed = [] { return true; };
    // Leaves and comes back while an ad is announced; neither step may save.
    Lifecycle::ApplicationPaused(true);
    Lifecycle::ApplicationPaused(false);
    EXPECT_TRUE(pctx.IsDirty());

    SaveManager::AdWillBeDisplayed = [] { return false; };
    Lifecycle::ApplicationPaused(true);
    EXPECT_FALSE(pctx.IsDirty()) << "Saved though auto-save is off";
    EXPECT_EQ(pctx.Loaded(), 1);
    EXPECT_FALSE(Files::Exists(PlayerInformationData::SAVE_NAME)) << "No empty player over the one yet to load";
}

}  // namespace
}  // namespace rm
