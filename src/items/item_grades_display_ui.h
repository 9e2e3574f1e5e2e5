#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "items/item_definition.h"

namespace rm {

class Image;
class Text;

/// An item's grade tiers, one labelled frame each: a tier the item has reached shows its unlocked mark and its text
/// in the grade's colour, one still ahead shows a lock. The labels and frames must be as many as the grades shown.
class ItemGradesDisplayUI final : public Component {
public:
    std::vector<Ref<Text>> gradeTierTexts;
    std::vector<Ref<Image>> gradeTierFrameImages;
    Ref<ItemSharedDataTier> sharedDataTier;
    Color gradeTierFrameColorUnlocked;
    Color gradeTierFrameColorLocked;
    /// The labels' outline colours, which set reached grades apart from those ahead.
    Color gradeTierTextMaterialUnlocked;
    Color gradeTierTextMaterialLocked;

    /// Throws when there are more grades than labels or frames.
    void DisplayGradeTiers(const std::vector<GradeTier>& gradeTiers, Tier tier);
};

}  // namespace rm
