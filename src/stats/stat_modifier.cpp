/*
 * Holds a modifier's numbers together with the list of stats that use it, so that a change of
 * value can reach them. The stats enter and leave that list through `AddAffectedStat` and
 * `RemoveAffectedStat`, and `SetValue` calls each one back to recalculate. Copying carries the
 * numbers only, never the list.
 */
#include "stats/stat_modifier.h"

#include <fmt/format.h>
#include <algorithm>

namespace rm {

std::string StatModifierTypeName(StatModifierType type) {
    switch (type) {
        case StatModifierType::ADD: return "ADD";
        case StatModifierType::PERCENT_COMPOUND: return "PERCENT_COMPOUND";
        case StatModifierType::PERCENT_AGGREGATE: return "PERCENT_AGGREGATE";
    }
    // Reached by a number outside the enum, such as 7 in authored data, which gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

StatModifier::StatModifier(int order, float value, StatModifierType type, std::string sourceId)
    : order(order), value(value), type(type), sourceId(std::move(sourceId)) {
    affectedStats.reserve(initialHolderCapacity);
}

StatModifier::StatModifier(const StatModifier& other)
    : StatModifier(other.order, other.value, other.type, other.sourceId) {}

// The stats that hold this modifier stay listed and are not told, so they keep their old values
// until something recalculates them.
StatModifier& StatModifier::operator=(const StatModifier& other) {
    if (this == &other) return *this;
    order = other.order;
    value = other.value;
    type = other.type;
    sourceId = other.sourceId;
    return *this;
}

void StatModifier::SetValue(float newValue, bool shouldTriggerOnChangeForAffectedStats) {
    // Stored before any holder is called, since the holders recalculate from it.
    value = newValue;
    if (!shouldTriggerOnChangeForAffectedStats) return;
    // A listener of a recalculating stat may take this modifier off, which changes the list under us.
    const auto holders = affectedStats;
    for (const Ref<IAffectedByStatModifier>& holder : holders) {
        // A stat that is gone leaves an empty ref, which is skipped.
        if (holder) holder->OnStatModifierChanged();
    }
}

void StatModifier::AddValue(float addValue, bool shouldTriggerOnChangeForAffectedStats) {
    SetValue(value + addValue, shouldTriggerOnChangeForAffectedStats);
}

int StatModifier::CompareTo(const StatModifier& other) const {
    if (order > other.order) return 1;
    if (order < other.order) return -1;
    return 0;
}

void StatModifier::AddAffectedStat(IAffectedByStatModifier& stat) {
    const Ref<IAffectedByStatModifier> holder(&stat);
    // A stat that took the modifier twice is still listed once, so one change of value
    // recalculates it once.
    if (std::ranges::find(affectedStats, holder) == affectedStats.end()) affectedStats.push_back(holder);
}

void StatModifier::RemoveAffectedStat(IAffectedByStatModifier& stat) {
    // Clears the stat's single entry, so it belongs after the stat has let go of its last
    // occurrence.
    std::erase(affectedStats, Ref<IAffectedByStatModifier>(&stat));
}

int StatModifier::AffectedStatCount() const {
    return static_cast<int>(std::ranges::count_if(affectedStats, [](const auto& holder) { return bool(holder); }));
}

std::string StatModifier::ToString() const {
    return fmt::format("Order: {} | SourceID: {} | StatModifierType: {} | Value: {}", order, sourceId,
                       StatModifierTypeName(type), value);
}

}  // namespace rm
