/*
 * Picks the sell price by tier, from 4 to 18; a value outside the four tiers gives 0.
 */
#include "merge/active_merge_item.h"

namespace rm {

int ActiveMergeItem::GetSellPrice() const {
    switch (tier) {
        case Tier::One: return tierOneSellPrice;
        case Tier::Two: return tierTwoSellPrice;
        case Tier::Three: return tierThreeSellPrice;
        case Tier::Four: return tierFourSellPrice;
    }
    return 0;
}

}  // namespace rm
