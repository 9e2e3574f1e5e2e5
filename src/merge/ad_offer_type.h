#pragma once

#include <cstdint>

namespace rm {

/// The kinds of ad-locked offer that a battle may make. The numbers are authored data.
enum class AdOfferType : std::int32_t {
    /// A cell piece from the loadout's pieces.
    CellItem = 0,
    /// An item that suits what the backpack holds.
    ContextualItem = 1,
    /// A random item one tier above the usual.
    RandomItemTierAbove = 2,
};

}  // namespace rm
