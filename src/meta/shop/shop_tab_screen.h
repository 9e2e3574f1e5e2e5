#pragma once

#include <vector>

#include "ui/tabs/feature_locked_tab_screen.h"

namespace rm {

class ScrollView;
class ShopChest;
class ShopChestSGrade;

/// The shop's page, tab 0: the wooden and silver chests and the gold S-grade chest, in a list that scrolls up and
/// down. It binds its chests as it is made, and locks and unlocks as every feature tab does. Leaving for another tab
/// brings the list back to its top, so that the shop always opens on its first chest.
class ShopTabScreen final : public FeatureLockedTabScreen {
public:
    static inline const std::vector<std::string> chestIds{"chest_t1", "chest_t2"};

    Ref<ScrollView> customScrollRect;
    /// In the order of `chestIds`.
    std::vector<Ref<ShopChest>> shopChests;
    Ref<ShopChestSGrade> shopChestSGrade;

    bool LookingAtTheStore() const { return lookingAtTheStore; }

    void SetupChestsContent();
    /// The store's prices have been read again.
    void SetupStoreSegments() { SetupChestsContent(); }
    /// Every page change of the menu.
    void OnEnteredTab(int index) override;

private:
    void OnCreated() override;

    bool lookingAtTheStore = false;
};

}  // namespace rm
