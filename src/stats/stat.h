#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "stats/i_affected_by_stat_modifier.h"
#include "stats/stat_modifier.h"
#include "stats/stat_type_so.h"

namespace rm {

/// One number of the hero: a base value and the modifiers its sources contribute, applied in order. Every change of
/// the modifiers recalculates the current value at once, and listeners hear of it inside the call that made it.
///
/// Order of application: modifiers are sorted by `Order`, smaller first, and walked once over the base value. An
/// `ADD` adds, a `PERCENT_COMPOUND` multiplies by (1 + value), and each stretch of adjacent `PERCENT_AGGREGATE`
/// modifiers sums its values and multiplies once by (1 + sum). Base 10, ADD 5, AGGREGATE 0.1, AGGREGATE 0.2, ADD 3
/// gives (10 + 5) x 1.3 + 3 = 22.5.
class Stat final : public Trackable, public IAffectedByStatModifier {
public:
    using Modifier = std::shared_ptr<StatModifier>;
    using Modifiers = std::vector<Modifier>;

    explicit Stat(Ref<StatTypeSO> typeSO, float baseValue = 0, bool manualInitialization = false);
    ~Stat() override;

    /// (old value, new value); raised only when a recalculation changed the value.
    Event<float, float> onCurrentValueModified;
    Event<Modifier> onStatModifierAdded;
    Event<Modifier> onStatModifierRemoved;

    const Ref<StatTypeSO>& TypeSO() const { return typeSO; }
    float BaseValue() const { return baseValue; }
    float CurrentValue() const { return currentValue; }
    /// When set, the container's `Initialize` leaves this stat alone.
    bool ManualInitialization() const { return manualInitialization; }
    /// One past the order of the last modifier, or 0 with none: what a source uses to apply after everything present.
    int LastModifierOrder() const;
    /// The modifiers in the order they apply; empty with none.
    const Modifiers& GetModifiers() const;

    /// Drops every modifier without telling the removal listeners, then recalculates.
    void Initialize();
    void Initialize(float newBaseValue);

    /// The same modifier may be added twice, and then counts twice.
    void AddModifier(Modifier modifier);
    /// Takes off the first occurrence. False, with nothing changed, when the stat does not hold it.
    bool RemoveModifier(const Modifier& modifier);
    /// Takes off every modifier of that exact source id, announcing each, then recalculates once.
    void RemoveAllModifiersFromSource(std::string_view sourceId);
    /// Takes off every modifier without telling the removal listeners.
    void RemoveAllModifiers();
    /// The first in order with that source id, or null.
    Modifier FindModifier(std::string_view sourceId) const;
    /// The value this stat would have with `modifier` added too (with none, the present modifiers alone), changing
    /// nothing.
    float CalculateFutureValue(const Modifier& modifier) const;

    void OnStatModifierChanged() override { CalculateCurrentValue(); }

    /// The base value, each step of the calculation with its sources, and the result, marked up for the console.
    std::string ToString() const;

    /// Walks sorted modifiers over `value` as the class comment says. Types the game does not know are skipped.
    static float ApplyModifiers(const Modifiers& modifiers, float value);

private:
    static constexpr int initialModifierCapacity = 2;

    void CalculateCurrentValue();
    static void SortByOrder(Modifiers& list);
    /// Forgets this stat on the modifier unless it still holds another occurrence of it.
    void ReleaseModifier(const Modifier& modifier);

    Ref<StatTypeSO> typeSO;
    bool manualInitialization = false;
    float baseValue = 0;
    float currentValue = 0;
    std::optional<Modifiers> modifiers;  // Absent until the first add, and again after `Initialize`.
};

}  // namespace rm
