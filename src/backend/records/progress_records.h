#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/mission_action.h"
#include "backend/saveable_record.h"
#include "engine/core/ordered_map.h"
#include "engine/time/clock.h"
#include "foundation/saves/persistence_format.h"
#include "items/record_fields.h"

// The player's progress as the back end keeps it in read-only user data, and the mission file.

namespace rm::ServerResponseModel {

struct ChestsMilestonesProgress {
    /// Chest id -> milestone id -> openings counted toward it.
    OrderedMap<std::string, OrderedMap<std::string, int>> chestMilestones;

    /// 0 for a chest or milestone never counted.
    int GetMilestoneProgress(const std::string& chestId, const std::string& milestoneId) const;

    template <class F>
    void Fields(F&& field) {
        field("chestMilestones", chestMilestones);
    }
};

struct PrivilegeCardsDailyGiftsState {
    /// Card id, or "free" -> the day of the last gift.
    OrderedMap<std::string, DateTime> lastCollectedDates;

    template <class F>
    void Fields(F&& field) {
        field("lastCollectedDates", lastCollectedDates);
    }
};

struct StageProgress {
    int stageId = 0;
    int dayRecord = 0;

    template <class F>
    void Fields(F&& field) {
        field("stageId", stageId);
        field("dayRecord", dayRecord);
    }
};

struct CollectedChest {
    int day = 0;

    template <class F>
    void Fields(F&& field) {
        field("day", day);
    }
};

struct CollectableChestProgress {
    static constexpr int slotCount = 3;

    int stageId = 0;
    /// Empty where not collected.
    std::array<std::optional<CollectedChest>, slotCount> chestsCollected;

    template <class F>
    void Fields(F&& field) {
        field("stageId", stageId);
        field("chestsCollected", chestsCollected);
    }
};

struct TalentProgression {
    int level = 0;
    int currentTier = 0;
    /// "attack", "health", "defense" -> level within the tier.
    OrderedMap<std::string, int> statLevels;

    template <class F>
    void Fields(F&& field) {
        field("level", level);
        field("currentTier", currentTier);
        field("statLevels", statLevels);
    }
};

struct EquippedSlotInfo {
    int level = 0;

    template <class F>
    void Fields(F&& field) {
        field("level", level);
    }
};

struct DailyLoginProgress {
    int daysCollected = 0;
    DateTime nextClaim{};

    template <class F>
    void Fields(F&& field) {
        field("daysCollected", daysCollected);
        field("nextClaim", nextClaim);
    }
};

struct AchievementProgress {
    std::string achievementId;
    int currentValue = 0;
    int currentStep = 0;
    int cachedTarget = 0;
    int cachedReward = 0;

    template <class F>
    void Fields(F&& field) {
        field("achievementId", achievementId);
        field("currentValue", currentValue);
        field("currentStep", currentStep);
        field("cachedTarget", cachedTarget);
        field("cachedReward", cachedReward);
    }
};

struct PlayerAchievementProgress {
    OrderedMap<std::string, AchievementProgress> achievements;

    template <class F>
    void Fields(F&& field) {
        field("achievements", achievements);
    }
};

struct MissionProgress {
    std::string missionId;
    int currentValue = 0;
    bool claimed = false;

    template <class F>
    void Fields(F&& field) {
        field("missionId", missionId);
        field("currentValue", currentValue);
        field("claimed", claimed);
    }
};

struct MissionProgressGroup {
    OrderedMap<std::string, MissionProgress> missions;
    std::vector<int> claimedMilestones;
    int totalPoints = 0;
    DateTime day{};

    /// Starts the group over; its day stays.
    void Reset();

    template <class F>
    void Fields(F&& field) {
        field("missions", missions);
        field("claimedMilestones", claimedMilestones);
        field("totalPoints", totalPoints);
        field("day", day);
    }
};

/// The mission file: daily and weekly progress, saved by the auto-saver.
class PlayerMissionsProgress final : public SaveableRecord {
public:
    static inline const std::string SAVE_NAME = "missions";

    PlayerMissionsProgress() : SaveableRecord(SAVE_NAME) {}

    MissionProgressGroup daily;
    MissionProgressGroup weekly;

    void WriteTemporary() const override;

    template <class F>
    void Fields(F&& field) {
        field("daily", daily);
        field("weekly", weekly);
    }
};

/// The battle speed-up as the player's file keeps it: only the two counters are saved.
struct BattleSpeedUpState {
    float multiplier = 0;
    std::optional<DateTime> endTime;
    int adsWatched = 0;
    int freeUses = 0;

    template <class F>
    void Fields(F&& field) {
        field("adsWatched", adsWatched);
        field("freeUses", freeUses);
    }
};

struct Mail {
    std::string id;
    DateTime date{};
    MailType type = MailType::MESSAGE;
    /// Localization keys.
    std::string titleKey;
    std::string bodyKey;
    bool claimed = false;
    bool read = false;
    /// The mail's red-dot record, kept as it was stored.
    RawJson alertBubble;

    bool HasAnyRewardAttached() const { return false; }

    template <class F>
    void Fields(F&& field) {
        field("id", id);
        field("date", date);
        field("type", type);
        field("titleKey", titleKey);
        field("bodyKey", bodyKey);
        field("claimed", claimed);
        field("read", read);
        field("alertBubble", alertBubble);
    }
};

struct MailInfo {
    std::vector<Mail> mails;

    template <class F>
    void Fields(F&& field) {
        field("mails", mails);
    }
};

/// When each chest was last opened for free.
struct PlayerFreeChestInfo {
    std::optional<OrderedMap<std::string, DateTime>> lastCollectedChests;

    template <class F>
    void Fields(F&& field) {
        field("lastCollectedChests", lastCollectedChests);
    }
};

}  // namespace rm::ServerResponseModel

namespace rm {

template <>
struct JsonText<ServerResponseModel::PlayerMissionsProgress>
    : RecordJsonText<ServerResponseModel::PlayerMissionsProgress> {};

}  // namespace rm
