/*
 * Fills the label from its string table at creation, and puts the manager's ad text into the
 * arguments only once the card is owned.
 */
#include "services/ads/no_ads_card_purchase_localize_string_event.h"

#include "engine/text/text.h"
#include "foundation/localization/string_localizer.h"
#include "services/ads/ad_manager.h"

namespace rm {

void NoAdsCardPurchaseLocalizeStringEvent::OnCreated() {
    if (AdManager::HasNoAdsCard()) {
        Apply();
    } else {
        // Without the card the arguments are used as authored, so the label has its text before
        // any purchase.
        Refresh();
        // Ends with this component.
        AdManager::OnPurchasedAdCard.Add(this, &NoAdsCardPurchaseLocalizeStringEvent::Apply);
    }
}

void NoAdsCardPurchaseLocalizeStringEvent::Apply() {
    arguments[smartKey] = AdManager::GetAdSpriteText();
    Refresh();
}

void NoAdsCardPurchaseLocalizeStringEvent::Refresh() {
    if (!text) return;
    std::string shown;
    StringLocalizer::GetLocalizedString(table, entryKey, &arguments, shown);
    text->SetText(std::move(shown));
}

}  // namespace rm
