#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rm {

class Stat;
class StatContainerSO;
class StatModifier;
class StatTypeSO;
class Text;

/// Turns the attack label green while a merchant's attack buff is on the hero: the one for the next fight, or the
/// one that holds while his health is low. It goes white again only once neither is left.
class AttackStatColorUI final : public Component {
public:
    static constexpr Color buffColor{0, 1, 0, 1};
    static constexpr const char* nextAttackUpSource = "shop_battle_next_attack_up";
    static constexpr const char* attackUpAtLowHealthSource = "shop_battle_attack_up_health";

    Ref<Text> statText;
    Ref<StatTypeSO> attackStatType;
    Ref<StatContainerSO> statContainer;

    /// The scene may also set the colour itself.
    void ActivateBuffColor() const;
    void DeactivateBuffColor() const;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnModifierAdded(const std::shared_ptr<StatModifier>& modifier);
    void OnModifierRemoved(const std::shared_ptr<StatModifier>& modifier);

    Ref<Stat> attackStat;
    bool hasAttackIncreaseNextBattle = false;
    bool hasAttackIncreaseHealthAtOrBelowHealth = false;
};

}  // namespace rm
