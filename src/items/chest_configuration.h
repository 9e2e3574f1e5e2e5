#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "items/reward.h"

namespace rm::ServerResponseModel {

/// One chest's rules, from the title data "chests_configs": how long it takes, how often it is free, what opening it
/// gives, and the milestones its openings count towards.
struct ChestConfiguration {
    struct Milestone {
        int requiredOpenings = 0;
        Reward reward;

        template <class F>
        void Fields(F&& field) {
            field("requiredOpenings", requiredOpenings);
            field("reward", reward);
        }
    };

    std::optional<int> minSecondsToUnlock;
    std::optional<int> freeIntervalSeconds;
    std::optional<int> adSkipTimeAvailableMax;
    std::string keyItemId;
    OrderedMap<std::string, Milestone> milestones;
    Reward reward;

    bool CanGetForFreeInterval() const { return freeIntervalSeconds.has_value(); }
    bool HasToWaitBeforeUnlock() const { return minSecondsToUnlock.has_value(); }
    bool CanBeOpenWithKey() const { return !keyItemId.empty(); }
    bool HasMilestones() const { return !milestones.empty(); }

    template <class F>
    void Fields(F&& field) {
        field("minSecondsToUnlock", minSecondsToUnlock);
        field("freeIntervalSeconds", freeIntervalSeconds);
        field("adSkipTimeAvailableMax", adSkipTimeAvailableMax);
        field("keyItemId", keyItemId);
        field("milestones", milestones);
        field("reward", reward);
    }
};

}  // namespace rm::ServerResponseModel
