/*
 * Puts the ad text on the button at creation if the card is already owned, and otherwise leaves
 * the button's label alone until the purchase event runs `Apply`.
 */
#include "services/ads/no_ads_card_purchase_localize_custom_button.h"

#include "foundation/widgets/custom_button.h"
#include "services/ads/ad_manager.h"

namespace rm {

void NoAdsCardPurchaseLocalizeCustomButton::OnCreated() {
    if (AdManager::HasNoAdsCard()) {
        Apply();
    } else {
        // Ends with this component.
        AdManager::OnPurchasedAdCard.Add(this, &NoAdsCardPurchaseLocalizeCustomButton::Apply);
    }
}

void NoAdsCardPurchaseLocalizeCustomButton::Apply() {
    if (button) button->SetText(AdManager::GetAdSpriteText());
}

}  // namespace rm
