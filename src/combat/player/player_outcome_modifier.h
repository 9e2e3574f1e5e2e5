#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class OutcomeModifier;
class OutcomeModifierCurrency;
class OutcomeModifierCurrentHealth;
class OutcomeModifierInGameCurrency;
class OutcomeModifierInGameCurrencyShop;
class OutcomeModifierStat;
class StatContainerSO;

/// On the hero: carries out the stage outcomes that the day log hands over, each from the place of its chip. Gains of
/// run coins and soft currency fly to their counters, which credit them as they land; losses and merchant coins count
/// at once. Being made zeroes the three currencies quietly, as a run starts from nothing.
class PlayerOutcomeModifier final : public Component {
public:
    static constexpr std::string_view STAT_SOURCE_ID = "gameplay_temp_run";
    /// How far from the chip the flying coins start, in canvas units.
    static constexpr float spawnRadius = 50;

    static inline Ref<PlayerOutcomeModifier> Instance;

    Ref<CustomVariables::IntVariable> inGameCurrencyVariable;
    Ref<CustomVariables::IntVariable> inGameCurrencyShopVariable;
    Ref<CustomVariables::IntVariable> softCurrencyVariable;
    Ref<StatContainerSO> statContainerSO;

    /// (amount, from, spawn radius): the run's coin counter and the soft-currency counter animate a gain from there.
    Event<int, Vec3, float> OnInGameCurrencyGained;
    Event<int, Vec3, float> OnSoftCurrencyGained;

    /// By kind; none, or a kind without an effect, does nothing.
    void Apply(const OutcomeModifier* outcomeModifier, Vec3 fromPosition);

private:
    void OnCreated() override;

    void Apply(const OutcomeModifierInGameCurrency& modifier, Vec3 from);
    void Apply(const OutcomeModifierInGameCurrencyShop& modifier) const;
    void Apply(const OutcomeModifierCurrentHealth& modifier) const;
    void Apply(const OutcomeModifierCurrency& modifier, Vec3 from);
    void Apply(const OutcomeModifierStat& modifier) const;
};

}  // namespace rm
