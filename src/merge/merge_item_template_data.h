#pragma once

#include <string>

#include "merge/mergeable_merge_item.h"

namespace rm {

class Template;

/// What an item's template tells before any copy of it exists, so that offers can be raised a tier or matched to
/// a placed item without making one. Item templates carry it as their data; a template without it (a cell piece)
/// counts as an item that does not merge.
struct MergeItemTemplateData {
    std::string itemID;
    bool mergeable = false;
    MergeableMergeItem::Tier tier = MergeableMergeItem::Tier::One;
    /// The same item one tier up; none at tier four.
    const Template* nextTier = nullptr;

    /// The template's data, or null when it carries none.
    static const MergeItemTemplateData* Of(const Template& itemTemplate);
    bool IsLastTier() const { return tier == MergeableMergeItem::Tier::Four; }
    /// A mergeable item below tier four, which can be offered one tier up.
    bool CanRaiseTier() const { return mergeable && !IsLastTier() && nextTier; }
};

}  // namespace rm
