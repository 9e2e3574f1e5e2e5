#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/data_asset.h"

namespace rm {

class JsonNode;

/// The run's level table: entry i (from 0) is the experience needed to rise from level i + 1 to level i + 2. A table
/// of N entries has levels 1 to N; the last entry only sizes the bar at the top level.
class ExperienceConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<std::int32_t> levelUpRequirements;

    /// The experience needed on `level`; throws outside the table.
    int GetExperienceAtLevel(int level) const { return levelUpRequirements.at(static_cast<std::size_t>(level - 1)); }
    bool IsAtMaxLevel(int level) const { return level >= static_cast<int>(levelUpRequirements.size()); }

    /// Takes the table from a list of whole numbers, each above 0; throws a `DataError` naming the entry otherwise,
    /// keeping the old table.
    void Read(const JsonNode& levels);
};

}  // namespace rm
