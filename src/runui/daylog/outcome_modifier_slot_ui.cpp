/*
 * Fills a chip from an effect or from a bare text and icon, then fits its width to the text.
 */
#include "runui/daylog/outcome_modifier_slot_ui.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "run/outcomes/outcome_modifier.h"

namespace rm {

void OutcomeModifierSlotUI::Initialize(const OutcomeModifier& modifier) {
    Initialize(modifier.GetDescription(), modifier.GetIcon());
}

void OutcomeModifierSlotUI::Initialize(std::string description, const Sprite* icon) {
    iconImage->SetSprite(icon);
    iconImage->Object().SetActive(icon != nullptr);
    // Margin and text must both be set before Width is read below, since the preferred width
    // depends on them.
    descriptionText->style.margins.left = icon ? leftMarginWithIcon : leftMarginWithoutIcon;
    descriptionText->SetText(std::move(description));
    RectLayout& rect = Object().Layout();
    // Only the width changes; the height stays as laid out.
    rect.SetSizeDelta({Width(), rect.SizeDelta().y});
}

float OutcomeModifierSlotUI::Width() const {
    return descriptionText->PreferredWidth();
}

}  // namespace rm
