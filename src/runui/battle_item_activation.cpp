#include "runui/battle_item_activation.h"

#include "combat/skills/skill_base.h"
#include "combat/skills/skill_level_manager.h"
#include "engine/canvas/image.h"
#include "merge/active_merge_item.h"

namespace rm {

void BattleItemActivation::Initialize(const ActiveMergeItem& item, const SkillLevelManager& caster) {
    currentSkill = caster.GetCurrentSkill();
    UpdateCurrentCooldown();
    itemIconImage->SetSprite(item.icon);
}

void BattleItemActivation::UpdateCurrentCooldown() {
    if (!currentSkill) return;
    const SkillBase& skill = *currentSkill;
    // A skill without a cooldown is never shaded, rather than shaded by a division by zero.
    const bool shaded = !skill.IsReadyToCast() && skill.cooldown > 0;
    overlayFillImage->fillAmount = shaded ? skill.CurrentCooldown() / skill.cooldown : 0;
}

void BattleItemActivation::SetFrameSprite(const Sprite* sprite) {
    frameImage->SetSprite(sprite);
}

}  // namespace rm
