/*
 * Answers the questions about a definition that take more than reading one field: shared category
 * look, core stat by level, grades reached.
 */
#include "items/item_definition.h"

#include <stdexcept>

namespace rm {

const ItemSharedDataCategory::CategoryData* ItemDefinition::GetCategoryData() const {
    if (!itemSharedDataCategory) return nullptr;
    return &itemSharedDataCategory->GetCategoryData(category);
}

float ItemDefinitionEquipment::GetCoreStatValueByLevel(int level) const {
    if (!statLevelProgression) throw std::logic_error(name + ": 'statLevelProgression' cannot be null");
    // With a preset value of 10 and a gain of 2, level 3 gives 10 + 3 * 2 = 16.
    return coreStatPreset->CoreStatTypeModification().statModifier.Value() +
           static_cast<float>(level * statLevelProgression->Value());
}

std::vector<GradeTier> ItemDefinitionEquipment::AvailableGrades() const {
    std::vector<GradeTier> available;
    if (!gradesPreset) return available;
    for (const GradeTier& gradeTier : gradesPreset->gradeTiers) {
        // Tiers compare by number, so a T3_1 item (31) gets a T3 grade (30) but not a T4 one (40).
        if (TierUtility::IsGreaterOrEqualTo(tier, gradeTier.unlockTier)) available.push_back(gradeTier);
    }
    return available;
}

}  // namespace rm
