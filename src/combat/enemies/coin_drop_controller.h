#pragma once

namespace rm {

/// How many coins the enemies of one battle have dropped: the first few are sure, and past a cap there are none, so
/// that a long battle does not bury the road in coins. The battle starts the count afresh.
class CoinDropController {
public:
    static constexpr int maxCoinsPerBattle = 20;
    static constexpr int guaranteedCoinsPerBattle = 10;

    static inline int CoinsDroppedThisBattle = 0;

    static bool CanDropCoin() { return CoinsDroppedThisBattle < maxCoinsPerBattle; }
    static bool GuaranteeCoinDrop() { return CoinsDroppedThisBattle < guaranteedCoinsPerBattle; }
    static void ResetCoinsDropped() { CoinsDroppedThisBattle = 0; }
};

}  // namespace rm
