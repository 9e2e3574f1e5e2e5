#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/data_asset.h"
#include "stats/stat.h"

namespace rm {

/// The hero's stats, looked up by kind. Being an asset it outlives scenes, so values and modifiers carry from one
/// run to the next until `Initialize` clears them; the hero's stat sources call it when the hero is made.
class StatContainerSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Authoring: appends a stat. Two stats of one kind are a mistake that `Initialize` reports.
    Stat& AddStat(Ref<StatTypeSO> type, float baseValue, bool manualInitialization = false);

    /// Builds the look-up afresh and clears every stat not marked for manual initialization. Throws
    /// `std::invalid_argument` when two stats share a kind.
    void Initialize();
    /// Initializes first when nothing has yet. Throws `std::out_of_range` for a kind the container lacks.
    Stat& GetStatByType(const Ref<StatTypeSO>& statType);
    /// In authored order.
    const std::deque<Stat>& GetAllStats() const { return stats; }
    std::deque<Stat>& GetAllStats() { return stats; }

    /// A heading, then every stat's own text, one after another.
    std::string ToString() const;

private:
    std::deque<Stat> stats;  // A deque, so that a stat never moves: modifiers and listeners refer to it.
    std::optional<std::unordered_map<Ref<StatTypeSO>, Ref<Stat>>> statsLookUp;
};

}  // namespace rm
