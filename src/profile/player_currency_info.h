#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace rm {

/// The client's copy of the soft ("SC") and hard ("HC") balances. The back end holds the real ones; screens mirror
/// each charge and grant here, and the header's counters follow the events.
class PlayerCurrencyInfo final {
public:
    /// A gain, and how the header shows it.
    struct Add {
        enum class AnimationSource { NONE = 0, FROM_CUSTOM_POSITION = 1 };

        std::string currencyCode;
        int amount = 0;
        AnimationSource animationSource = AnimationSource::NONE;
        /// Screen point where the fly-in icons start, with `FROM_CUSTOM_POSITION`.
        Vec2 animationStartPosition{};
        float animationHeaderVisibleSeconds = 0;
        /// The header's show and hide kinds, as the header numbers them.
        int animationHeaderShowType = 0;
        int animationHeaderHideType = 0;
    };

    struct Subtract {
        std::string currencyCode;
        int amount = 0;
    };

    /// The previous balance and the gain.
    static inline Event<int, Add> OnAddCurrencyValue;
    /// The previous balance and the spend.
    static inline Event<int, Subtract> OnSubtractCurrencyValue;

    int softCurrency = 0;
    int hardCurrency = 0;

    /// Exactly "SC" or "HC"; throws "Currency not found" for any other code.
    int GetCurrencyValue(const std::string& currencyCode) const;
    std::string GetCurrencyValueString(const std::string& currencyCode) const;
    /// A code containing "SC" adds to the soft balance, else one containing "HC" to the hard one; others do nothing.
    /// Balances stop at the 32-bit limits.
    void AddValue(const Add& add);
    /// Matched as `AddValue`, with no lower bound: callers take off only what the back end charged. Gems spent count
    /// toward the missions.
    void SubtractValue(const Subtract& subtract);

private:
    int* Balance(const std::string& currencyCode);
};

}  // namespace rm
