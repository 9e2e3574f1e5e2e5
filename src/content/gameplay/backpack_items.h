#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace rm {

// The backpack's items as templates, made from the authored items on first use and kept for the whole process.
// Each item comes in four tiers, each tier's template leading to the next; each cell piece has one. An item is drawn
// over the cells it covers: its tier's frame, its art, its tier's number in the corner and, when needed, the ad
// badge, the lucky label and the max badge.

/// `tier` is 1 to 4. Throws when no item has the id.
const Template& BackpackItemTemplate(std::string_view id, int tier);
/// Throws when no piece has the id.
const Template& CellPieceTemplate(std::string_view id);

}  // namespace rm
