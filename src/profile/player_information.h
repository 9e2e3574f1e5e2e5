#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/records/progress_records.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "foundation/saves/persistence_format.h"
#include "foundation/saves/saveable.h"
#include "items/record_fields.h"
#include "profile/inventory.h"
#include "profile/player_currency_info.h"
#include "profile/player_energy_info.h"
#include "profile/player_loadout_info.h"

namespace rm {

/// What the file "player_information" holds: the client's own part of the player, which the back end never sees.
struct PlayerInformationData {
    static inline const std::string SAVE_NAME = "player_information";

    PlayerLoadoutInfo::SerializedSlots serializedItemInstanceFromEquippedSlots;
    std::optional<PlayerEnergyInfo> energyInfo;
    std::optional<ServerResponseModel::BattleSpeedUpState> battleSpeedUpState;

    template <class F>
    void Fields(F&& field) {
        field("serializedItemInstanceFromEquippedSlots", serializedItemInstanceFromEquippedSlots);
        field("energyInfo", energyInfo);
        field("battleSpeedUpState", battleSpeedUpState);
    }
};

template <>
struct JsonText<PlayerInformationData> : RecordJsonText<PlayerInformationData> {};

/// The client's copy of the player, built once per process from the back end's contexts and the player's file, and
/// kept in step by the screens, which mirror every back-end answer into it; the back end never pushes. A soft restart
/// keeps it, with its listeners.
class PlayerInformation {
public:
    static inline std::unique_ptr<Inventory> inventory;
    static inline std::unique_ptr<PlayerLoadoutInfo> loadout;
    static inline PlayerCurrencyInfo currencyInfo;
    /// None until the load, which makes a new player's.
    static inline std::optional<PlayerEnergyInfo> energyInfo;
    static inline ServerResponseModel::PlayerFreeChestInfo freeChestInfo;
    static inline ServerResponseModel::TalentProgression playerTalentProgression;
    static inline ServerResponseModel::MailInfo mailInfo;
    static inline OrderedMap<std::string, bool> playerFeatureUnlocked;
    static inline ServerResponseModel::StageProgress playerStageProgress;
    static inline ServerResponseModel::CollectableChestProgress collectableChestsProgress;
    static inline ServerResponseModel::BattleSpeedUpState battleSpeedUpState;
    static inline ServerResponseModel::PrivilegeCardsDailyGiftsState privilegeCardsDailyGiftsState;
    static inline ServerResponseModel::ChestsMilestonesProgress chestsMilestonesProgress;
    static inline ServerResponseModel::DailyLoginProgress dailyLoginProgress;

    /// The player's file, for the auto-saver to keep: it is dirty whenever what the file would hold has changed since
    /// it was last written, so that a pass that stores a refill's charge stores the energy it bought too.
    static inline Event<ISaveable&> OnAddToAutoSave;

    /// Builds the copy; does nothing once built. Throws when a stored record does not parse, when the player lacks
    /// an "SC" or "HC" balance, or when the title data has no "energy_info"; the copy then stays unbuilt. A player's
    /// file that exists but cannot be read is moved aside, and the profile starts from the defaults.
    static void Initialize();
    static bool IsInitialized() { return initialized; }
    /// Writes the player's file now. False, with the failure reported, when it could not be written; false, writing
    /// nothing, before the load.
    static bool SaveToDisk();
    /// What the player's file would hold now.
    static PlayerInformationData BuildSaveData();

    /// The back end's player id.
    static const std::string& GetID();
    /// The user-data record parsed from its JSON value, whatever `isJson` says; none when absent. Defined in
    /// `player_information_json.ipp`.
    template <class T>
    static std::optional<T> GetUserData(const std::string& key, bool isJson);
    template <class T>
    static std::optional<T> GetUserReadOnlyData(const std::string& key, bool isJson);

    /// Forgets the copy. Between tests only: the game keeps it for the whole process.
    static void ResetForTests();

private:
    class SaveFile;
    static SaveFile& File();

    static inline bool initialized = false;
};

}  // namespace rm
