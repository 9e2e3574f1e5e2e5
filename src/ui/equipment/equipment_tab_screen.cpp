/*
 * Fits the page's scroll content to the inventory list, which announces its total height through a
 * static event. OnStarted records the authored inventory height that each announcement is measured
 * against.
 */
#include "ui/equipment/equipment_tab_screen.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "foundation/extensions/rect_layout_extensions.h"
#include "ui/equipment/inventory_content_list.h"

namespace rm {

void EquipmentTabScreen::OnCreated() {
    InventoryContentList::OnCalculatedLayouts.Add(this, &EquipmentTabScreen::OnCalculatedLayouts);
}

void EquipmentTabScreen::OnStarted() {
    if (inventoryRect) _inventoryHeight = inventoryRect->Size().y;
    FeatureLockedTabScreen::OnStarted();
    if (IsLocked() && characterFrame) characterFrame->SetActive(false);
}

void EquipmentTabScreen::OnCalculatedLayouts(float totalHeight) {
    if (!scrollView || !scrollView->content) return;
    RectLayout& content = *scrollView->content;
    // Never shorter than the page: a short list would pull the page's foot up and let the hero drift off its top.
    const float overflow =
        std::max(0.0f, (totalHeight + inventoryBottomMargin) - (_inventoryHeight - INVENTORY_HEADER_HEIGHT));
    // With an authored height of 600, the list has 600 - 75 = 525 to fill: a list of 700 needs 730
    // and overflows by 205, one of 400 by nothing.
    RectLayoutExtensions::SetBottom(content, content.OffsetMax().y - overflow);
}

void EquipmentTabScreen::OnEnteredTab(int tab) {
    const bool current = tab == TabIndex();
    if (!current && scrollView && scrollView->VerticalNormalizedPosition() < 1) {
        // Stopped first, so that leftover scrolling does not carry the view off again; position 1
        // is the top.
        scrollView->StopMovement();
        scrollView->SetVerticalNormalizedPosition(1);
    }
    if (characterFrame) characterFrame->SetActive(current);
}

}  // namespace rm
