#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "run/events/shop_skill.h"
#include "run/stage/stage_system_config.h"

namespace rm {

/// One position of a merchant's layout: what rarity its offer is, and how it may be had.
struct SlotInfo {
    ShopSkill::Rarity rarity = ShopSkill::Rarity::Common;
    bool isFree = false;
    /// The offer may be bought for an ad.
    bool canWatchAd = false;
    /// The offer keeps its position when the pop-up shuffles the others.
    bool ignoreShuffle = false;
};

/// One drawn offer: the skill, none when its rarity had nothing left, and the position it was drawn for.
struct SlotInfoOption {
    Ref<ShopSkill> skill;
    SlotInfo info;
};

/// The skills of `options`, in their order; offers without a skill are left out.
std::vector<Ref<ShopSkill>> SkillsOf(std::span<const SlotInfoOption> options);

/// The three offers a merchant lays out, and whether one ad may buy them all.
struct ShopLayout {
    static constexpr int slotCount = 3;

    bool canGetAllByAd = false;
    std::vector<SlotInfo> slots;
};

/// The layouts a merchant picks among once the player holds at least `inGameCurrencyThreshold` merchant coins.
struct ShopLayoutGroup {
    int inGameCurrencyThreshold = 0;
    std::vector<ShopLayout> shopLayouts;
};

/// What a stage's merchants sell and how they lay it out: the skills on offer, the layout groups by the coins the
/// player holds, and how many times a run may get a whole layout for one ad.
class StageSystemConfigShop final : public StageSystemConfig {
public:
    using StageSystemConfig::StageSystemConfig;

    /// Get-all-by-ad uses per run.
    int getAllAdLimit = 0;
    std::vector<Ref<ShopSkill>> skills;
    /// Ordered by threshold; the first is at 0 or less, so that every coin count has a layout.
    std::vector<ShopLayoutGroup> layoutGroups;

    /// A uniformly drawn layout of the last group whose threshold is at most `inGameCurrency`.
    const ShopLayout& GetShopLayout(int inGameCurrency) const;
    /// A uniformly drawn skill of `rarity` that is not among `excluded`; none, with an error logged, when every one
    /// is excluded.
    Ref<ShopSkill> SelectSkill(ShopSkill::Rarity rarity, std::span<const Ref<ShopSkill>> excluded) const;
};

}  // namespace rm
