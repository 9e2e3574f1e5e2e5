#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/builder.h"

namespace rm {

class ItemDefinitionPrivilegeCard;
class RewardDisplayBuilder;
class Text;

/// The compact card's size in the ad pop-ups.
inline constexpr Vec2 noAdsCardSize{780, 220};

/// The no-ads card in small, on a cream panel in the box: its icon, `pitch` beside it, and the gems it brings once
/// and every day below. The ad pop-ups show it once privilege cards are unlocked. Answers the box.
Builder BuildNoAdsCardPanel(Builder box, const std::string& pitch);
/// Keeps an ad pop-up's `panel` as tall as `fullHeight` while its `card` shows, and shorter by the card's room while
/// the card is hidden, so that what stands below the card closes up rather than leave a gap where it goes.
void FoldPanelWithCard(Builder panel, Builder card, float fullHeight);

/// The no-ads card as the items define it; throws when they define none.
ItemDefinitionPrivilegeCard& NoAdsCard();
/// Draws a card's daily gift: it is gems only, so it needs no mapping of item sets.
RewardDisplayBuilder& CardRewardDisplay();
/// Ink text on a cream card, in `size`.
Text& CardText(Builder box, const std::string& text, float size);
/// The check that marks what an owned card already gave, hidden until then.
Builder CardCheck(Builder box);

}  // namespace rm
