#pragma once

#include "ui/tabs/feature_locked_tab_screen.h"

namespace rm {

class RectLayout;
class ScrollView;

/// The equipment page of the main menu: the hero with his six slots above the inventory list, in one vertical scroll
/// view whose content grows with the list. It is locked until the player has earned it, like the other feature
/// tabs; the hero's frame shows only while the page is the current one, and leaving the page scrolls it back to
/// its top.
class EquipmentTabScreen final : public FeatureLockedTabScreen {
public:
    /// The inventory area's header, above the list's grids.
    static constexpr float INVENTORY_HEADER_HEIGHT = 75.0f;
    /// Room below the list's last row.
    static constexpr float inventoryBottomMargin = 30.0f;

    Ref<ScrollView> scrollView;
    /// As authored, the inventory's share of the page: the content grows only by what the list needs beyond it.
    Ref<RectLayout> inventoryRect;
    Ref<SceneObject> characterFrame;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnteredTab(int tab) override;

private:
    void OnCalculatedLayouts(float totalHeight);

    float _inventoryHeight = 0;
};

}  // namespace rm
