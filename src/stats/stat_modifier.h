#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "stats/i_affected_by_stat_modifier.h"
#include "stats/stat_modifier_type.h"

namespace rm {

/// One contribution to one or more stats, under a source's id and at an order that decides when it applies. Held by
/// `shared_ptr`: a source that raises attack and health with one modifier adds the same object to both, and a change
/// of its value can then recalculate both.
class StatModifier {
public:
    StatModifier() = default;
    StatModifier(int order, float value, StatModifierType type, std::string sourceId);
    /// A copy is a new modifier with the same numbers that no stat holds yet, which is how authored templates become
    /// live modifiers.
    StatModifier(const StatModifier& other);
    StatModifier& operator=(const StatModifier& other);

    int Order() const { return order; }
    float Value() const { return value; }
    StatModifierType Type() const { return type; }
    const std::string& SourceId() const { return sourceId; }

    /// With the flag, every stat that holds this modifier recalculates; without it they keep their old values until
    /// something else recalculates them.
    void SetValue(float newValue, bool shouldTriggerOnChangeForAffectedStats);
    void AddValue(float addValue, bool shouldTriggerOnChangeForAffectedStats);
    /// Stores the order only: a stat re-sorts at its next `AddModifier`.
    void SetOrder(int newOrder) { order = newOrder; }
    /// 1, -1 or 0 as this order is greater than, smaller than or equal to the other's.
    int CompareTo(const StatModifier& other) const;

    /// Kept by the stats themselves as they take this modifier on and off. A holder must be a `Trackable`.
    void AddAffectedStat(IAffectedByStatModifier& stat);
    void RemoveAffectedStat(IAffectedByStatModifier& stat);
    /// How many stats hold it now.
    int AffectedStatCount() const;

    /// "Order: 20 | SourceID: talent | StatModifierType: ADD | Value: 5".
    std::string ToString() const;

private:
    static constexpr int initialHolderCapacity = 2;

    int order = 0;
    float value = 0;
    StatModifierType type = StatModifierType::ADD;
    std::string sourceId;
    std::vector<Ref<IAffectedByStatModifier>> affectedStats;  // Each once, in the order they took it on.
};

}  // namespace rm
