/*
 * Holds balance settings as plain structs that nest into larger ones. Each struct's Fields hands a
 * visitor its members one by one with their JSON keys, and a nested record is described by its own
 * Fields in turn. A new member therefore needs a line in Fields to be part of the JSON, and a
 * changed key no longer matches content written with the old one. Achievement and RateUsInfo also
 * carry logic: the first computes amounts per step, the second searches its events.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/cost.h"
#include "backend/records/mission_action.h"
#include "engine/core/ordered_map.h"
#include "items/record_fields.h"
#include "items/reward.h"

// The balance records of the title data, each the JSON text of one title-data key.

namespace rm::ServerResponseModel {

// One offer: what the player gets and what it costs. The cost is in the keyed form, not the
// authored lists.
struct EnergyPurchase {
    Reward reward;
    Cost cost;

    template <class F>
    void Fields(F&& field) {
        field("reward", reward);
        field("cost", cost);
    }
};

struct EnergyInfo {
    /// The offers of each refill type, in the order of the day's refills.
    struct ReplenishPopUpInfo {
        // Optional, so that a missing list can be told from an empty one.
        std::optional<std::vector<EnergyPurchase>> adPurchase;
        std::optional<std::vector<EnergyPurchase>> hcPurchase;

        template <class F>
        void Fields(F&& field) {
            field("adPurchase", adPurchase);
            field("hcPurchase", hcPurchase);
        }
    };

    int max = 0;
    int extraInitialEnergy = 0;
    int rechargeRateMinutes = 0;
    ReplenishPopUpInfo replenishPopUpInfo;

    template <class F>
    void Fields(F&& field) {
        field("max", max);
        field("extraInitialEnergy", extraInitialEnergy);
        field("rechargeRateMinutes", rechargeRateMinutes);
        field("replenishPopUpInfo", replenishPopUpInfo);
    }
};

struct ConversionInfo {
    struct Present {
        int openNowGemsMinuteInterval = 0;
        int openNowGemsPerInterval = 0;
        int openNowMinGems = 0;

        template <class F>
        void Fields(F&& field) {
            field("openNowGemsMinuteInterval", openNowGemsMinuteInterval);
            field("openNowGemsPerInterval", openNowGemsPerInterval);
            field("openNowMinGems", openNowMinGems);
        }
    };
    struct Currency {
        int softToHardExchangeRatio = 0;

        template <class F>
        void Fields(F&& field) {
            field("softToHardExchangeRatio", softToHardExchangeRatio);
        }
    };

    Present present;
    Currency currency;

    template <class F>
    void Fields(F&& field) {
        field("present", present);
        field("currency", currency);
    }
};

struct Mission {
    std::string id;
    // The default is the action numbered 0, so a mission left at its defaults looks like a real
    // REROLL mission.
    MissionAction action = MissionAction::REROLL;
    int target = 0;
    int points = 0;

    template <class F>
    void Fields(F&& field) {
        field("id", id);
        field("action", action);
        field("target", target);
        field("points", points);
    }
};

struct MilestoneReward {
    int pointsRequired = 0;
    Reward reward;

    template <class F>
    void Fields(F&& field) {
        field("pointsRequired", pointsRequired);
        field("reward", reward);
    }
};

// Two separate lists, matching the daily and weekly groups of the player's mission progress, each
// of which has its own points total.
struct MissionMilestones {
    std::vector<MilestoneReward> daily;
    std::vector<MilestoneReward> weekly;

    template <class F>
    void Fields(F&& field) {
        field("daily", daily);
        field("weekly", weekly);
    }
};

struct AchievementOperation {
    // CalculateStepOperation treats a number outside these two as no growth and returns the base.
    enum class Operation { Add = 0, Multiply = 1 };

    Operation operation = Operation::Add;
    // The amount added per step, or the factor applied per step. With value 3, a base of 10 at
    // step 2 becomes 16 by Add and 90 by Multiply.
    int value = 0;

    template <class F>
    void Fields(F&& field) {
        field("operation", operation);
        field("value", value);
    }
};

/// An achievement claimed in steps 0, 1, 2, ...; its target and its currency reward grow by an operation per step.
struct Achievement {
    std::string id;
    MissionAction action = MissionAction::REROLL;
    int initialTarget = 0;
    // When absent, the target is initialTarget at every step.
    std::optional<AchievementOperation> operationTarget;
    bool keepExcedingValueOnClaim = false;
    // The calculations below do not look at this cap, so keeping the step within it is up to the
    // caller.
    int stepCap = 0;
    // Keyed by currency code. A currency without an entry pays the same amount at every step.
    OrderedMap<std::string, AchievementOperation> operationReward;
    // Its guaranteed currency ranges supply the base amounts that operationReward grows; without a
    // reward the base is 0.
    std::optional<Reward> reward;

    /// `baseValue` grown by `op` over `step` steps; the base itself at step 0 or below.
    static int CalculateStepOperation(int baseValue, int step, const AchievementOperation& op);
    // With initialTarget 10 and an Add of 5, steps 0, 1 and 2 give 10, 15 and 20.
    int CalculateTarget(int step) const;
    // Starts from the minimum of the guaranteed range, not from a roll, so the same step gives the
    // same amount each time.
    int CalculateRewardVirtualCurrencyAmount(const std::string& currencyCode, int step) const;

    template <class F>
    void Fields(F&& field) {
        field("id", id);
        field("action", action);
        field("initialTarget", initialTarget);
        field("operationTarget", operationTarget);
        field("keepExcedingValueOnClaim", keepExcedingValueOnClaim);
        field("stepCap", stepCap);
        field("operationReward", operationReward);
        field("reward", reward);
    }
};

struct MissionConfig {
    std::vector<Mission> dailyMissions;
    std::vector<Mission> weeklyMissions;
    std::vector<Achievement> achievements;
    MissionMilestones milestones;

    template <class F>
    void Fields(F&& field) {
        field("dailyMissions", dailyMissions);
        field("weeklyMissions", weeklyMissions);
        field("achievements", achievements);
        field("milestones", milestones);
    }
};

// Both members count in minutes, so a change of unit has to touch both.
struct OfflineEarningsConfig {
    int maxMinutes = 0;
    int softCurrencyPerMinute = 0;

    template <class F>
    void Fields(F&& field) {
        field("maxMinutes", maxMinutes);
        field("softCurrencyPerMinute", softCurrencyPerMinute);
    }
};

struct FeatureToUnlock {
    std::string featureID;
    bool enabled = false;

    template <class F>
    void Fields(F&& field) {
        field("featureID", featureID);
        field("enabled", enabled);
    }
};

// The finders return pointers into attemptEvent, or null when nothing fits; a pointer must not be
// kept past a change to the list.
struct RateUsInfo {
    struct AttemptEvent {
        std::string eventId;
        /// Absent, a text or a number.
        RawJson condition;

        template <class F>
        void Fields(F&& field) {
            field("eventId", eventId);
            field("condition", condition);
        }
    };

    // Order matters: of two events with the same id and condition, the later one is never found.
    std::vector<AttemptEvent> attemptEvent;

    /// The first event with that id and no condition.
    const AttemptEvent* FindAttemptEvent(const std::string& eventId) const;
    /// The first with that id whose condition is this text.
    const AttemptEvent* FindAttemptEvent(const std::string& eventId, const std::string& condition) const;
    /// The first with that id whose condition reads as this integer.
    const AttemptEvent* FindAttemptEvent(const std::string& eventId, int condition) const;

    template <class F>
    void Fields(F&& field) {
        field("attemptEvent", attemptEvent);
    }
};

// The settings alone; the end time and the counts of ads and free uses are kept in
// BattleSpeedUpState.
struct BattleSpeedUpConfig {
    int enabledAfterOrAtStageId = 0;
    float multiplier = 0;
    int durationSeconds = 0;
    int freeLimit = 0;
    bool showAdPopUp = false;
    int showAdPopUpAfterAdsWatched = 0;

    template <class F>
    void Fields(F&& field) {
        field("enabledAfterOrAtStageId", enabledAfterOrAtStageId);
        field("multiplier", multiplier);
        field("durationSeconds", durationSeconds);
        field("freeLimit", freeLimit);
        field("showAdPopUp", showAdPopUp);
        field("showAdPopUpAfterAdsWatched", showAdPopUpAfterAdsWatched);
    }
};

struct DailyLoginConfig {
    // No day number is stored beside a reward here, so reordering the list changes which day gets
    // what.
    std::vector<Reward> dayRewards;

    template <class F>
    void Fields(F&& field) {
        field("dayRewards", dayRewards);
    }
};

struct DailyLoginCofigSet {
    // A config carries no id, so it can be picked out by its position or its contents alone.
    std::vector<DailyLoginConfig> configs;

    template <class F>
    void Fields(F&& field) {
        field("configs", configs);
    }
};

}  // namespace rm::ServerResponseModel
