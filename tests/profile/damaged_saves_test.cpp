#include <nlohmann/json.hpp>

#include <functional>

#include "foundation/saves/data_persistence.h"
#include "platform/files.h"
#include "profile/mission_manager.h"
#include "profile_test.h"

namespace rm {

/// A record saved as it stands, to make a file whose envelope is sound around content of the wrong shape.
struct RawRecord {
    std::string json;
};
template <>
struct JsonText<RawRecord> {
    static std::string Write(const RawRecord& record) { return record.json; }
    static RawRecord Read(std::string_view text) { return {std::string(text)}; }
};

namespace {

using Missions = MissionManager;
using Json = nlohmann::ordered_json;

/// Each file the game keeps, and what it shows of the two generations saved: the newer in the file, the older in
/// its backup. The player does something between the saves that each file remembers.
struct SavedFile {
    const char* name;
    std::function<void()> change;
    std::function<int()> shown;
    int step;   // How much a change moves it.
    int fresh;  // What a new start shows.
};

int SoftCurrency() {
    return LocalBackend::PlayerCtx->UserVirtualCurrency().At("SC");
}

int Blueprints() {
    int count = 0;
    for (const ItemInstance& item : LocalBackend::PlayerCtxInv->UserInventory()) {
        if (item.ItemId == "blueprint_gloves") count += item.RemainingUses.value_or(1);
    }
    return count;
}

int Energy() {
    return PlayerInformation::energyInfo->current;
}

int Kills() {
    const auto* progress = Missions::PlayerMissionsProgress()->daily.missions.Find("d_kill");
    return progress ? progress->currentValue : 0;
}

/// Gives the first value that is a number or a text the other type; false when there is none.
bool MistypeFirstValue(Json& json) {
    for (auto& [key, value] : json.items()) {
        if (value.is_number()) {
            value = "many";
            return true;
        }
        if (value.is_string()) {
            value = 5;
            return true;
        }
        if (value.is_structured() && MistypeFirstValue(value)) return true;
    }
    return false;
}

class DamagedSavesTest : public ProfileTest {
protected:
    DamagedSavesTest() {
        Missions::RegisterPath = nullptr;
        files = {
            {"pctx", [] { LocalBackend::GrantVirtualCurrency("SC", 100); }, SoftCurrency, 100, 400},
            {"pctx_inv", [] { LocalBackend::GrantItem("blueprint_gloves", 1); }, Blueprints, 1, 0},
            {PlayerInformationData::SAVE_NAME.c_str(),
             [] {
                 PlayerInformation::energyInfo->current += 1;
                 PlayerInformation::SaveToDisk();
             },
             Energy, 1, 35},
            {"missions", [] { Missions::AddValue(ServerResponseModel::MissionAction::KILL_MOBS, 1, false, true); },
             Kills, 1, 0},
        };
    }

    void Launch() {
        Restart();
        Missions::Initialize();
    }
    /// Two saves of every file, so that each has its backup.
    void SaveTwoGenerations() {
        for (const std::string& name : Files::List()) Files::Delete(name);
        Launch();
        PlayerInformation::energyInfo->current = 1;
        for (int generation = 0; generation < 2; ++generation) {
            for (const SavedFile& file : files) file.change();
            SaveAll();
        }
    }
    bool IsBase64(std::string name) const {
        if (name.ends_with(".bak")) name.resize(name.size() - std::string_view(".bak").size());
        for (const ISaveable* saveable : autoSaved) {
            if (saveable->FileName() == name) return saveable->IsBase64();
        }
        throw std::invalid_argument("nothing saves " + name);
    }
    /// The bytes of a saved file after one kind of damage.
    std::string Damaged(const std::string& kind, const std::string& name) const {
        const std::string good = Files::Read(name);
        if (kind == "truncated") return good.substr(0, good.size() / 2);
        if (kind == "empty") return {};
        if (kind == "a flipped bit") {
            std::string flipped = good;
            flipped[flipped.size() / 2] ^= 0x01;
            return flipped;
        }
        // Sound envelope and hash around content with one value of the wrong type.
        const auto loaded = DataPersistence::LoadJSON<RawRecord>(name, IsBase64(name));
        Json content = Json::parse(loaded->content.json);
        EXPECT_TRUE(MistypeFirstValue(content));
        const std::string scratch = "scratch";
        EXPECT_TRUE(DataPersistence::SaveJSON(scratch, RawRecord{content.dump()}, IsBase64(name)));
        std::string wrong = Files::Read(scratch);
        DataPersistence::DeleteFile(scratch);
        return wrong;
    }

    std::vector<SavedFile> files;
};

// Whatever happens to a file, the game starts: from the backup while it is sound, else afresh with the unreadable
// file kept aside, and the player's other files are untouched.
TEST_F(DamagedSavesTest, EveryKindOfDamageToEveryFileFallsBackWithoutTouchingTheOthers) {
    for (const SavedFile& file : files) {
        for (const char* kind : {"truncated", "a flipped bit", "empty", "wrongly typed"}) {
            for (const bool backupToo : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, {}{}", file.name, kind, backupToo ? ", with its backup" : ""));
                SaveTwoGenerations();
                std::vector<int> newer;
                for (const SavedFile& other : files) newer.push_back(other.shown());
                const std::string backup = DataPersistence::BackupName(file.name);
                const std::string damagedMain = Damaged(kind, file.name);
                const std::string damagedBackup = backupToo ? Damaged(kind, backup) : Files::Read(backup);
                Files::Write(file.name, damagedMain);
                Files::Write(backup, damagedBackup);

                Launch();
                const bool fresh = backupToo;
                for (std::size_t i = 0; i < files.size(); ++i) {
                    const SavedFile& other = files[i];
                    const int expected = &other != &file ? newer[i] : fresh ? other.fresh : newer[i] - other.step;
                    EXPECT_EQ(other.shown(), expected) << other.name;
                }
                if (fresh) {
                    int kept = 0;
                    for (const std::string& name : Files::List()) {
                        kept += name.starts_with(std::string(file.name) + ".unreadable-") &&
                                Files::Read(name) == damagedMain;
                    }
                    EXPECT_EQ(kept, 1) << "the damaged file is kept aside";
                }
                // A later save never puts a damaged file in the place of a sound backup.
                for (const SavedFile& other : files) other.change();
                SaveAll();
                if (!backupToo) EXPECT_EQ(Files::Read(backup), damagedBackup);
            }
        }
    }
    ExpectError("TryLoadFromFile failed");
    ExpectError("cannot be read");
}

}  // namespace
}  // namespace rm
