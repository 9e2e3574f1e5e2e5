#pragma once

#include "engine/core/data_asset.h"
#include "foundation/random_weighted.h"
#include "merge/ad_offer_type.h"
#include "merge/merge_grid_so.h"
#include "merge/player_gameplay_item_loadout_so.h"

namespace rm {

/// One stage's backpack: the grid it starts from, how many ad-locked offers a run may unlock, which kinds of offer
/// are made and the pools they draw from.
class MergeSystemSettingsSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    Ref<MergeGridSO> grid;
    /// Once this many ad-locked offers are unlocked in a run, no more are made.
    int maxItemBubbleAds = 0;
    RandomWeighted<AdOfferType> adOfferTypePool;
    Ref<PlayerGameplayItemLoadoutSO> playerGameplayItemLoadoutSO;

    MergeGridSO& GetGridTemplate() const { return *grid; }
};

}  // namespace rm
