/*
 * Fills a row of grade labels and frames, pairing the grade at each index with the text and image
 * at that index, and styles it by whether the item's tier has reached the grade.
 */
#include "items/item_grades_display_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"

namespace rm {
namespace {

constexpr int unlockedGlyph = 9;
constexpr int lockedGlyph = 8;

int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::string HexDigits(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

}  // namespace

void ItemGradesDisplayUI::DisplayGradeTiers(const std::vector<GradeTier>& gradeTiers, Tier tier) {
    // Checked before anything is written, so a list that is too long throws with the display
    // unchanged.
    if (gradeTiers.size() > gradeTierTexts.size() || gradeTiers.size() > gradeTierFrameImages.size()) {
        throw std::invalid_argument("'" + Object().name + "' shows " + std::to_string(gradeTierTexts.size()) +
                                    " grades, not " + std::to_string(gradeTiers.size()));
    }
    for (std::size_t i = 0; i < gradeTiers.size(); ++i) {
        const GradeTier& grade = gradeTiers[i];
        // The color comes from the tier that unlocks the grade, not from the item's own tier.
        const std::string hex = HexDigits(sharedDataTier->GetTierData(grade.unlockTier).gradeIconColor);
        const std::string description =
            Localization::Get(Constants::LOCALIZATION_TABLE_ITEM_GRADES, grade.grade->description);
        Text& label = *gradeTierTexts[i];
        if (TierUtility::IsGreaterOrEqualTo(tier, grade.unlockTier)) {
            gradeTierFrameImages[i]->color = gradeTierFrameColorUnlocked;
            label.style.outlineColor = gradeTierTextMaterialUnlocked;
            // An unlocked grade tints both glyph and description; a locked one tints only the
            // glyph.
            label.SetText(
                fmt::format("<sprite={} color=#{}> <color=#{}>{}</color>", unlockedGlyph, hex, hex, description));
        } else {
            gradeTierFrameImages[i]->color = gradeTierFrameColorLocked;
            label.style.outlineColor = gradeTierTextMaterialLocked;
            label.SetText(fmt::format("<sprite={} color=#{}> {}", lockedGlyph, hex, description));
        }
    }
}

}  // namespace rm
