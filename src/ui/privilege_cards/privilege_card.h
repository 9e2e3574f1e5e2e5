#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class ItemDefinitionPrivilegeCard;
class RewardDisplayBuilder;

/// The base of the widgets that show a privilege card: which card, and the builder that turns its daily reward into
/// slots. Every gift, the free one and each card's, may be collected once a day by the game clock's UTC date.
class PrivilegeCard : public Component {
public:
    /// The free daily gift's id among the gifts' collection dates.
    static inline const std::string FREE_DAILY_GIFT = "free";

    Ref<ItemDefinitionPrivilegeCard> definitionPrivilegeCard;
    Ref<RewardDisplayBuilder> rewardDisplayBuilder;

    const ItemDefinitionPrivilegeCard& DefinitionPrivilegeCard() const { return *definitionPrivilegeCard; }

    /// The player's inventory holds the card.
    bool ContainsCard() const;

    /// True when the gift was never collected, or last on an earlier UTC date than the game clock's: a gift taken
    /// at 23:59 is back at midnight.
    static bool IsGiftAvailable(const std::string& giftId);
    /// How long the header stays down for the gems flying in.
    static constexpr float headerVisibleSeconds = 2;

    /// Mirrors a collected gift's gems into the client, flying in from `from` with the header's usual slide.
    static void CreditGems(int gems, Vec3 from);

protected:
    /// "<sprite=2>300": the gems that come once, with the card, from its catalogue bundle.
    std::string OneTimeOnlyRewardText() const;
};

}  // namespace rm
