#pragma once

#include <string>
#include <vector>

#include "backend/records/cost.h"
#include "backend/records/talent_data.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "items/authored_reward.h"

namespace rm {
class Sprite;
}

namespace rm::ServerResponseModel {

/// The talent tree, authored in content: tiers of three stats bought level by level, each tier with a checkpoint
/// reward and a talent.
class TalentConfig final : public DataAsset {
public:
    struct Tier {
        struct FixedSlotStats {
            int attack = 0;
            int health = 0;
            int defense = 0;
            AuthoredCost cost;
        };
        struct TierUpStats {
            int attack = 0;
            int health = 0;
            int defense = 0;
        };

        /// The tier's name by table and key; its variable "LEVEL" is the rank.
        std::string titleTable;
        std::string title;
        const Sprite* icon = nullptr;
        bool isMajorTierUp = false;
        int rank = 0;
        TierUpStats tierUpStats;
        Ref<AuthoredRewardSO> checkpointReward;
        /// The talent granted at the tier's second checkpoint.
        Ref<TalentData> checkpointTalent;
        FixedSlotStats stats;

        std::string GetTitleLocalized() const;
    };

    using DataAsset::DataAsset;

    int maxLevelPerStat = 0;
    std::vector<Tier> tiers;

    /// The levels bought within one tier.
    int GetTierLevelInterval() const { return maxLevelPerStat * 3; }
};

}  // namespace rm::ServerResponseModel
