/*
 * Keeps a row of items in step with one selected index. The row is collected once, at creation; a
 * selection then lowers the old button, resizes the buttons, raises the new one and lays the whole
 * row out afresh. A selection does not move the selection slot: callers read the selected item's
 * position afterwards and move the slot themselves.
 */
#include "ui/tabs/tab_menu_controller.h"

#include "engine/scene/rect_layout.h"
#include "ui/tabs/tab_menu.h"

namespace rm {

void TabMenuController::OnCreated() {
    const std::vector<Ref<SceneObject>> row = Object().Children().front()->Children();
    for (std::size_t i = 1; i < row.size(); ++i) {
        tabMenuLayoutItems.push_back({&row[i]->Layout(), row[i]->Find<TabMenu>()});
        // Every button starts at rest, whatever its template left shown; the first selection raises one.
        if (const Ref<TabMenu> button = tabMenuLayoutItems.back().tabMenu) button->OnUnselected();
    }
}

void TabMenuController::SetSelected(TabMenu& tabMenu) {
    if (IsAlreadySelected(tabMenu)) return;
    // The index is set below just for an item whose button matched, so it never points at a
    // decoration.
    if (currentlySelectedTabMenuItem >= 0) tabMenuLayoutItems[currentlySelectedTabMenuItem].tabMenu->OnUnselected();
    for (std::size_t i = 0; i < tabMenuLayoutItems.size(); ++i) {
        TabMenuLayoutItem& item = tabMenuLayoutItems[i];
        if (!item.tabMenu) continue;
        const bool isRequested = item.tabMenu.Get() == &tabMenu;
        if (isRequested) currentlySelectedTabMenuItem = static_cast<int>(i);
        item.layoutRect->SetSizeDelta(isRequested ? selectedSizeDelta : unselectedSizeDelta);
    }
    tabMenu.OnSelected();
    // Layout reads the sizes and the index set above, so it has to come after them.
    Layout();
}

bool TabMenuController::IsAlreadySelected(TabMenu& tabMenu) {
    if (currentlySelectedTabMenuItem < 0 ||
        tabMenuLayoutItems[currentlySelectedTabMenuItem].tabMenu.Get() != &tabMenu) {
        return false;
    }
    tabMenu.OnAlreadySelected();
    return true;
}

Vec2 TabMenuController::GetSelectedItemAnchoredPosition() const {
    if (currentlySelectedTabMenuItem < 0) return Vec2(0);
    return tabMenuLayoutItems[currentlySelectedTabMenuItem].layoutRect->AnchoredPosition();
}

Vec2 TabMenuController::SelectionSlotAnchoredPosition() const {
    return selectionSlotRect->AnchoredPosition();
}

void TabMenuController::ChangeSelectionSlotAnchoredPosition(Vec2 position) {
    selectionSlotRect->SetAnchoredPosition(position);
}

void TabMenuController::Layout() {
    float x = layoutStartX;
    bool pastSelected = false;
    for (std::size_t i = 0; i < tabMenuLayoutItems.size(); ++i) {
        const TabMenuLayoutItem& item = tabMenuLayoutItems[i];
        const bool isSelected = static_cast<int>(i) == currentlySelectedTabMenuItem;
        // The selected item takes up 4 units less than its size, which closes the row up around
        // it. With the default sizes and the first button selected, 360 gives 356: the item is
        // placed at -542 + 178 = -364 and the next one starts at -186.
        const float width = item.layoutRect->SizeDelta().x - (isSelected ? LAYOUT_OFFSET_SELECTED_X : 0);
        item.layoutRect->SetAnchoredPosition({x + width / 2, 0});
        const bool mirrored = pastSelected && !item.tabMenu;
        item.layoutRect->Object().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
        x += width;
        if (isSelected) pastSelected = true;
    }
}

}  // namespace rm
