#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "merge/mergeable_merge_item.h"

namespace rm {

class ActiveMergeItem;
class BattleItemActivation;
class SkillLevelManager;
class Sprite;

/// The bar of the fight's items: one slot for each placed active item, in the order the hero's battle system made
/// their skill casters, each filling while its skill cools down. Items beyond the authored slots get none, and slots
/// left over hide. The scene calls `Initialize` once the hero is prepared to fight.
class BattleItemsActivationUI final : public Component {
public:
    using CasterMap = OrderedMap<Ref<ActiveMergeItem>, Ref<SkillLevelManager>>;

    const Sprite* tierOneRarityFrameSprite = nullptr;
    const Sprite* tierTwoRarityFrameSprite = nullptr;
    const Sprite* tierThreeRarityFrameSprite = nullptr;
    const Sprite* tierFourRarityFrameSprite = nullptr;
    std::vector<Ref<BattleItemActivation>> battleItemActivations;
    std::vector<Ref<BattleItemActivation>> activeBattleItemActivations;

    void Initialize(const CasterMap& casters);
    /// Throws for a tier outside one to four.
    const Sprite* GetSpriteFromTier(MergeableMergeItem::Tier tier) const;

private:
    void OnUpdate() override;
};

}  // namespace rm
