#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class RectLayout;
class TabMenu;

/// The tab bar: the buttons in a row from the bar's left edge, the selected one wide and the others narrow, and a
/// highlight, the selection slot, that slides under the selected one. The row is the children of the bar's first
/// child after the first of them (the slot); a child without a `TabMenu` is a decoration such as a separator, kept
/// at its size and mirrored once past the selected button.
class TabMenuController final : public Component {
public:
    struct TabMenuLayoutItem {
        Ref<RectLayout> layoutRect;
        Ref<TabMenu> tabMenu;
    };

    static constexpr float LAYOUT_OFFSET_SELECTED_X = 4.0f;
    static constexpr float LAYOUT_OFFSET_X = -2.0f;
    /// Where the row starts, from the bar's centre.
    static constexpr float layoutStartX = -542;

    Ref<RectLayout> selectionSlotRect;
    Vec2 selectedSizeDelta{360, 201};
    Vec2 unselectedSizeDelta{176, 201};

    void SetSelected(TabMenu& tabMenu);
    /// True for the selected button, which then bounces.
    bool IsAlreadySelected(TabMenu& tabMenu);
    /// The selected button's position, or the origin before any is selected.
    Vec2 GetSelectedItemAnchoredPosition() const;
    Vec2 SelectionSlotAnchoredPosition() const;
    void ChangeSelectionSlotAnchoredPosition(Vec2 position);
    const std::vector<TabMenuLayoutItem>& Items() const { return tabMenuLayoutItems; }

private:
    void OnCreated() override;
    void Layout();

    std::vector<TabMenuLayoutItem> tabMenuLayoutItems;
    int currentlySelectedTabMenuItem = -1;
};

}  // namespace rm
