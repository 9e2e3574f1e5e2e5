#include "meta/shop/shop_tab_screen.h"

#include <cstddef>

#include "engine/canvas/scroll_view.h"
#include "meta/shop/shop_chest.h"
#include "meta/shop/shop_chest_s_grade.h"
#include "profile/player_information.h"

namespace rm {

namespace {
constexpr float listTop = 1;
}  // namespace

void ShopTabScreen::OnCreated() {
    SetupChestsContent();
}

void ShopTabScreen::SetupChestsContent() {
    // The chests and their prices come with the profile; a menu shown without one has nothing to sell.
    if (!PlayerInformation::IsInitialized()) return;
    for (std::size_t i = 0; i < shopChests.size() && i < chestIds.size(); ++i) shopChests[i]->Initialize(chestIds[i]);
    if (shopChestSGrade) shopChestSGrade->Initialize();
}

void ShopTabScreen::OnEnteredTab(int index) {
    lookingAtTheStore = index == TabIndex();
    if (lookingAtTheStore || !customScrollRect) return;
    if (customScrollRect->VerticalNormalizedPosition() != listTop)
        customScrollRect->SetVerticalNormalizedPosition(listTop);
}

}  // namespace rm
