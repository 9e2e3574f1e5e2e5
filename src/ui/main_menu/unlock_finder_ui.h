#pragma once

#include "engine/scene/component.h"

namespace rm {

class ActionChannelSO;
class ITabController;
class PopUpChannelSO;
class RectLayout;
class ScrollView;
class SubMenuChannelSO;

/// Takes the player to where a thing can be had: it closes every open screen
/// and scrolls the shop tab to the chests or to the gems. The header's gem
/// counter leads here. The tab controller must be registered before this
/// starts.
class UnlockFinderUI final : public Component {
public:
    static constexpr int shopTabIndex = 0;

    static inline Ref<UnlockFinderUI> instance;

    Ref<PopUpChannelSO> popUpChannelSO;
    Ref<SubMenuChannelSO> subMenuChannelSO;
    Ref<ActionChannelSO> actionChannelSO;
    Ref<ScrollView> storeScrollView;
    Ref<RectLayout> storeChestsRect;
    Ref<RectLayout> storeHardCurrencyRect;

    void FindOnChest() { FindInStore(storeChestsRect); }
    void FindStoreHardCurrency() { FindInStore(storeHardCurrencyRect); }
    /// Closes the pop-ups, then the sub-menus, then the action screens.
    void PopAllScreensToRoot();

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;

    void FindInStore(const Ref<RectLayout>& section);

    Ref<ITabController> tabsController;
};

}  // namespace rm
