/*
 * Writes the ad text at creation for an owner of the card; for anyone else the label keeps what it
 * has until the purchase event.
 */
#include "services/ads/no_ads_card_purchase_localize_text.h"

#include "engine/text/text.h"
#include "services/ads/ad_manager.h"

namespace rm {

void NoAdsCardPurchaseLocalizeText::OnCreated() {
    if (AdManager::HasNoAdsCard()) {
        Apply();
    } else {
        // Ends with this component.
        AdManager::OnPurchasedAdCard.Add(this, &NoAdsCardPurchaseLocalizeText::Apply);
    }
}

void NoAdsCardPurchaseLocalizeText::Apply() {
    if (text) text->SetText(AdManager::GetAdSpriteText());
}

}  // namespace rm
