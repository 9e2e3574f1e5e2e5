/*
 * Builds the compact no-ads card for the ad pop-ups and looks up the item behind it.
 * BuildNoAdsCardPanel lays out the icon, owned badge, pitch and two gift lines, then hands the
 * parts that change to a PrivilegeCardNoAdsContextual widget, added only when the items define the
 * card. The lookup, text, check and reward display helpers also serve the full-size card.
 * FoldPanelWithCard is a separate step, taken once panel and card both exist, since it puts a
 * component on the one to resize the other.
 */
#include "content/privileges/no_ads_card_panel.h"

#include <stdexcept>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/core/immortal.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "items/item.h"
#include "items/item_definition.h"
#include "items/reward_display_builder.h"
#include "services/ads/ad_manager.h"
#include "ui/privilege_cards/privilege_card_no_ads_contextual.h"

namespace rm {
namespace {

constexpr float iconSide = 130;
constexpr float inset = 20;
constexpr float pitchHeight = 110;
constexpr float giftsHeight = 56;
constexpr float checkSide = 48;
constexpr Vec2 ownedBadgeSize{150, 50};

/// The card's room in its pop-up: its own height and the gap above it.
constexpr float cardRoom = noAdsCardSize.y + 20;

/// On the card: the panel follows whether the card shows.
class PanelFoldsWithCard final : public Component {
public:
    // FoldPanelWithCard sets both fields after adding the component, so a callback that runs in
    // between sees their defaults.
    Ref<SceneObject> panel;
    float fullHeight = 0;

    void OnEnabled() override { Fit(fullHeight); }
    // With a full height of 1000, hiding the card leaves 1000 - (220 + 20) = 760.
    void OnDisabled() override { Fit(fullHeight - cardRoom); }

private:
    void Fit(float height) const {
        if (!panel) return;
        RectLayout& layout = panel->Layout();
        // The width is kept. The height comes from fullHeight and not from the current size, so
        // repeated folds don't add up.
        layout.SetSize({layout.Size().x, height});
    }
};

struct CardDisplay {
    RewardDisplayBuilder builder{"privilege card rewards"};
};

/// "Once <sprite=2>300": a caption, then the amount that code writes, with room for a check at the right.
Text& GiftLine(Builder box, const std::string& captionKey) {
    // The caption ends and the amount starts at the gap between 0.45 and 0.47, whatever their
    // lengths; the last 15% is left for the check.
    Text& caption =
        CardText(box.Box("caption").Span({0, 0}, {0.45f, 1}), kit::SystemText(captionKey), kit::TextSize::small);
    caption.style.horizontal = HorizontalAlignment::Right;
    Text& amount = CardText(box.Box("amount").Span({0.47f, 0}, {0.85f, 1}), "", kit::TextSize::body);
    amount.style.horizontal = HorizontalAlignment::Left;
    amount.style.weight = FontWeight::Black;
    return amount;
}

}  // namespace

ItemDefinitionPrivilegeCard* FindNoAdsCard() {
    const Item* item = Item::Get(AdManager::NO_ADS_CARD_ITEMID);
    // The cast gives null for an item of another kind, so callers see a missing item and a wrong
    // one alike.
    return item ? dynamic_cast<ItemDefinitionPrivilegeCard*>(item->Definition().Get()) : nullptr;
}

ItemDefinitionPrivilegeCard& NoAdsCard() {
    ItemDefinitionPrivilegeCard* card = FindNoAdsCard();
    if (!card) throw std::runtime_error("the items define no privilege card \"" + AdManager::NO_ADS_CARD_ITEMID + "\"");
    return *card;
}

RewardDisplayBuilder& CardRewardDisplay() {
    return Immortal<CardDisplay>().builder;
}

Text& CardText(Builder box, const std::string& text, float size) {
    Text& label = kit::Paragraph(box, text, kit::Surface::Cream);
    // Both sizes are set, so that neither keeps the value kit::Paragraph gave it.
    label.style.fontSize = label.style.maxSize = size;
    return label;
}

Builder CardCheck(Builder box) {
    kit::Picture(box, "icons/check");
    box.Object().SetActive(false);
    return box;
}

Builder BuildNoAdsCardPanel(Builder box, const std::string& pitch) {
    const Builder card = kit::Panel(box, kit::PanelStyle::Cream);
    kit::Picture(card.Box("icon").Pin(Anchor::Left, {inset, 0}).Size(Vec2(iconSide)), "icons/no_ads");
    // The badge runs from 10 to 160 across and the icon from 20 to 150, so both centre on 85.
    const Builder owned = card.Box("owned").Pin(Anchor::BottomLeft, {inset - 10, 10}).Size(ownedBadgeSize);
    kit::Backing(owned, "ui/ribbon_gold");
    Text& ownedText = kit::Title(owned.Box("text").Stretch({8, 4, 8, 4}), kit::SystemText("sys_cards_owned"));
    ownedText.style.fontSize = ownedText.style.maxSize = kit::TextSize::small;
    // On a 780 by 220 card this leaves 590 by 200: the 110 pitch and the 56 gifts fit with 34
    // between them.
    const Builder right = card.Box("right").Stretch({iconSide + inset * 2, 10, inset, 10});
    CardText(right.Box("pitch").TopBand(pitchHeight), pitch, kit::TextSize::small);
    // Hidden before the early return below, so that a card without a widget doesn't look owned.
    owned.Object().SetActive(false);
    // Pop-ups built on items of their own, without the card, show only its pitch.
    ItemDefinitionPrivilegeCard* definition = FindNoAdsCard();
    if (!definition) return card;

    auto& widget = card.Add<PrivilegeCardNoAdsContextual>();
    widget.definitionPrivilegeCard = definition;
    widget.rewardDisplayBuilder = &CardRewardDisplay();
    widget.cardActiveGO = owned.Object();
    const Builder gifts = right.Box("gifts").BottomBand(giftsHeight);
    const Builder once = gifts.Box("once").Span({0, 0}, {0.5f, 1});
    // GiftLine returns the amount, still empty, for the widget to write; the caption stays as
    // built.
    widget.oneTimeOnlyRewardText = &GiftLine(once, "sys_cards_once");
    widget.oneTimeOnlyRewardCheckmark = CardCheck(once.Box("check").Pin(Anchor::Right).Size(Vec2(checkSide))).Object();
    widget.dailyRewardText = &GiftLine(gifts.Box("daily").Span({0.5f, 0}, {1, 1}), "sys_cards_daily");
    return card;
}

void FoldPanelWithCard(Builder panel, Builder card, float fullHeight) {
    auto& fold = card.Add<PanelFoldsWithCard>();
    fold.panel = panel.Object();
    fold.fullHeight = fullHeight;
}

}  // namespace rm
