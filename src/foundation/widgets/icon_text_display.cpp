/*
 * Fills in a description with an optional icon and fits the width to the text.
 */
#include "foundation/widgets/icon_text_display.h"

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"

namespace rm {

void IconTextDisplay::Initialize(std::string description, const Sprite* icon, float marginLeft, float marginRight,
                                 float marginTop, float marginBottom) {
    // Without an icon the image is hidden rather than left showing its old sprite.
    iconImage->SetEnabled(icon != nullptr);
    if (icon) iconImage->sprite = icon;
    Initialize(std::move(description), marginLeft, marginRight, marginTop, marginBottom);
}

void IconTextDisplay::Initialize(std::string description, float marginLeft, float marginRight, float marginTop,
                                 float marginBottom) {
    Insets& margins = descriptionText->style.margins;
    // Margins add to those already on the label: 8 on a left margin of 4 gives 12, and a second
    // call gives 20.
    margins.left += marginLeft;
    margins.top += marginTop;
    margins.right += marginRight;
    margins.bottom += marginBottom;
    descriptionText->SetText(std::move(description));
    UpdateLayout();
}

void IconTextDisplay::UpdateLayout() {
    // Measured once the text and margins are in place; the height stays as it was.
    width = descriptionText->PreferredWidth();
    rectLayout->SetSizeDelta({width, rectLayout->SizeDelta().y});
}

}  // namespace rm
