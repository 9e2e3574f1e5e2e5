#pragma once

#include <string_view>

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
/// run coins and soft currency fly from there to their counters, which credit them at once and count their labels up
/// as they land; losses, merchant coins and gains with no counter on screen count at once. Being made zeroes the three
/// currencies quietly, as a run starts from nothing.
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

    /// By kind; none, or a kind without an effect, does nothing.
    void Apply(const OutcomeModifier* outcomeModifier, Vec3 fromPosition) const;

private:
    void OnCreated() override;

    void Apply(const OutcomeModifierInGameCurrency& modifier, Vec3 from) const;
    void Apply(const OutcomeModifierInGameCurrencyShop& modifier) const;
    void Apply(const OutcomeModifierCurrentHealth& modifier) const;
    void Apply(const OutcomeModifierCurrency& modifier, Vec3 from) const;
    void Apply(const OutcomeModifierStat& modifier) const;
};

}  // namespace rm
