#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/progress_records.h"
#include "backend/records/title_records.h"
#include "engine/core/event.h"

namespace rm {

/// The daily and weekly missions and the achievements: their configuration from the title data, the player's mission
/// progress in the file "missions", the achievement progress the back end keeps, and the two red dots of the
/// missions screen. Everything in the game reports actions through `AddValue`; while the feature is locked only the
/// daily login counts.
class MissionManager {
public:
    using Mission = ServerResponseModel::Mission;
    using MissionProgress = ServerResponseModel::MissionProgress;
    using Achievement = ServerResponseModel::Achievement;
    using AchievementProgress = ServerResponseModel::AchievementProgress;
    using MissionAction = ServerResponseModel::MissionAction;

    /// A red dot of the missions screen.
    class IAlertBubble {
    public:
        virtual ~IAlertBubble() = default;
        virtual void Alert() = 0;
        /// A dot stays lit while a dot under it alerts.
        virtual void StopAlerting() = 0;
    };
    /// Registers a red dot by its path in the red-dot tree. The tree plugs in here; without it missions light none.
    static inline std::function<std::unique_ptr<IAlertBubble>(const std::vector<std::string>& path)> RegisterPath;

    static inline Event<> OnUnlocked;
    static inline Event<const Mission&, const MissionProgress&> OnDailyMissionUpdated;
    static inline Event<const Mission&, const MissionProgress&> OnDailyMissionCompleted;
    static inline Event<const Mission&, const MissionProgress&> OnDailyMissionClaimed;
    static inline Event<const Mission&, const MissionProgress&> OnWeeklyMissionUpdated;
    static inline Event<const Mission&, const MissionProgress&> OnWeeklyMissionCompleted;
    static inline Event<const Mission&, const MissionProgress&> OnWeeklyMissionClaimed;
    static inline Event<const Achievement&, const AchievementProgress&> OnAchievementUpdated;
    static inline Event<const Achievement&, const AchievementProgress&> OnAchievementCompleted;
    static inline Event<const Achievement&, const AchievementProgress&> OnAchievementClaimed;
    /// The mission progress, for the auto-saver to keep and to let go.
    static inline Event<ISaveable&> OnAddToAutoSave;
    static inline Event<ISaveable&> OnRemoveFromAutoSave;

    /// Throws when the title data has no mission configuration, or one with a mission on an action nothing counts or a
    /// last milestone short of or past 100 points, or when the achievement progress does not parse. A mission
    /// file that cannot be read is moved aside, and the missions start afresh.
    static void Initialize();
    static void ResetState();
    static void Unlock();

    static void AddValue(MissionAction action, int value, bool preventEventDispatch = false, bool ignoreLock = false,
                         bool canAlertOnComplete = true);
    /// False for an unknown mission, one never counted, or one below its target.
    static bool ClaimDailyMission(const std::string& id);
    static bool ClaimWeeklyMission(const std::string& id);
    /// Ignores indices out of range or already claimed; the caller grants the reward.
    static void ClaimDailyMilestone(int index);
    static void ClaimWeeklyMilestone(int index);
    /// Moves the achievement to its next step and stores the progress with the back end; the caller grants the
    /// reward. False for an achievement unknown or without progress.
    static bool ClaimAchievement(const std::string& achievementId);
    /// Starts each period over when the game clock has left its day (daily) or its ISO week or year (weekly), and
    /// counts a login for it.
    static void CheckPlayerProgressReset();
    static void DailyAlertBubbleAlertOrStop();
    static void WeeklyAlertBubbleAlertOrStop();

    static const std::optional<ServerResponseModel::MissionConfig>& Config() { return config; }
    static ServerResponseModel::PlayerMissionsProgress* PlayerMissionsProgress() { return missionsProgress.get(); }
    static ServerResponseModel::PlayerAchievementProgress* PlayerAchievementProgress() {
        return achievementProgress.get();
    }
    static bool IsInitialized() { return isInitialized; }
    static bool IsLocked() { return isLocked; }

private:
    struct Period;
    /// Whether there are a configuration and a progress to work on.
    static bool Loaded() { return config && missionsProgress; }
    static Period Daily();
    static Period Weekly();
    static void AddValue(const Period& period, MissionAction action, int value, bool preventEventDispatch,
                         bool canAlertOnComplete);
    static bool ClaimMission(const Period& period, const std::string& id);
    static void ClaimMilestone(const Period& period, int index);
    static void AlertOrStop(const Period& period);
    static void SetDirty();

    static inline std::optional<ServerResponseModel::MissionConfig> config;
    static inline std::unique_ptr<ServerResponseModel::PlayerMissionsProgress> missionsProgress;
    static inline std::unique_ptr<ServerResponseModel::PlayerAchievementProgress> achievementProgress;
    static inline std::unique_ptr<IAlertBubble> dailyAlertBubble;
    static inline std::unique_ptr<IAlertBubble> weeklyAlertBubble;
    static inline bool isInitialized = false;
    static inline bool isLocked = true;
};

}  // namespace rm
