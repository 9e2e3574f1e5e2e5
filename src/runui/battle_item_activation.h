#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class ActiveMergeItem;
class Image;
class SkillBase;
class SkillLevelManager;
class Sprite;

/// One slot of the fight's item bar: the item's icon in its tier's frame, under a shade that covers the part of the
/// skill's cooldown still to run, so it empties as the item gets ready to fire again.
class BattleItemActivation final : public Component {
public:
    Ref<Image> frameImage;
    Ref<Image> itemIconImage;
    Ref<Image> overlayFillImage;
    Ref<SkillBase> currentSkill;

    void Initialize(const ActiveMergeItem& item, const SkillLevelManager& caster);
    /// None while the skill is ready to cast, else the share of its cooldown left.
    void UpdateCurrentCooldown();
    void SetFrameSprite(const Sprite* sprite);
};

}  // namespace rm
