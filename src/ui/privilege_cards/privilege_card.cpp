/*
 * Answers what the privilege card widgets share: whether the card is owned, whether a gift can be
 * taken today, and which gems come with the card. The date check and the crediting are static and
 * need no card, so the pop-up's free gift goes through the same ones.
 */
#include "ui/privilege_cards/privilege_card.h"

#include <fmt/format.h>

#include <chrono>

#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "items/item.h"
#include "items/item_definition.h"
#include "profile/player_information.h"

namespace rm {

bool PrivilegeCard::ContainsCard() const {
    return PlayerInformation::inventory &&
           PlayerInformation::inventory->FindItemByID(Constants::PRIVILEGE_CARD_CLASS, definitionPrivilegeCard->name) !=
               nullptr;
}

bool PrivilegeCard::IsGiftAvailable(const std::string& giftId) {
    const DateTime* collected = PlayerInformation::privilegeCardsDailyGiftsState.lastCollectedDates.Find(giftId);
    if (!collected) return true;
    // Compares whole days, not 24 hours: a gift taken on the 5th at 08:00 is refused at 23:00 and
    // offered on the 6th at 00:10. A collection date ahead of the clock refuses it too.
    return std::chrono::floor<std::chrono::days>(DateTimeTracker::ServerTime) >
           std::chrono::floor<std::chrono::days>(*collected);
}

void PrivilegeCard::CreditGems(int gems, Vec3 from) {
    PlayerInformation::currencyInfo.AddValue(
        {.currencyCode = Constants::HARD_CURRENCY,
         .amount = gems,
         .animationSource = PlayerCurrencyInfo::Add::AnimationSource::FROM_CUSTOM_POSITION,
         .animationStartPosition = {from.x, from.y},
         .animationHeaderVisibleSeconds = headerVisibleSeconds});
}

std::string PrivilegeCard::OneTimeOnlyRewardText() const {
    // A card the catalogue does not sell brings nothing with it.
    const Item* card = Item::Get(definitionPrivilegeCard->name);
    // Guards the read below: a missing item or one without a catalogue entry gives "<sprite=2>0".
    const bool sold = card && card->HasCatalogItem();
    return fmt::format("<sprite=2>{}", sold ? card->GetBundledVirtualCurrencyAmount() : 0);
}

}  // namespace rm
