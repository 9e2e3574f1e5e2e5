/*
 * Builds the card from a template and keeps its countdown current. BuildCard lays out the objects
 * and stores references to the countdown text and the skip button in the AdCard; Open then
 * instantiates the template, hands the card its DesktopAds and wires the button to them. After
 * that, OnUpdate reads the seconds left from the ads, and a tap on the button goes back to
 * DesktopAds::Skip.
 */
#include "engine/device/ad_card.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/device/desktop_ads.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace rm {
namespace {

constexpr Color backdrop = Color::Hex(0x3a3459);  // The panels' colour.
constexpr float outline = 4;
constexpr Color buttonColor = Color::Hex(0x4fa8ff);  // Blue, as a secondary choice is.

Text& Label(Builder box, std::string text, float size) {
    Text& label = box.Add<Text>();
    label.SetText(std::move(text));
    label.style.fontSize = size;
    label.style.horizontal = HorizontalAlignment::Center;
    label.style.vertical = VerticalAlignment::Middle;
    label.style.outlineWidth = outline;
    // The text is no tap target, so a tap on the skip label falls to the button's image behind it.
    label.raycastTarget = false;
    return label;
}

void BuildCard(Builder root) {
    root.Size({1, 1}).Add<Canvas>().sortingOrder = AdCard::sortingOrder;  // A root canvas sizes itself to the screen.
    root.Box("backdrop").Stretch().Add<Image>().color = backdrop;         // Takes every tap meant for the game beneath.
    Label(root.Box("notice").Pin(Anchor::Center, {0, 240}).Size({960, 300}),
          "This card stands in for an ad.\nNo ad is shown, and nothing is earned from it.", 48);

    auto& card = root.Add<AdCard>();
    card.countdown = Label(root.Box("countdown").Pin(Anchor::Center, {0, -40}).Size({600, 160}), "", 96);
    Builder skip = root.Box("skip").Pin(Anchor::Bottom, {0, 240}).Size({520, 140});
    skip.Add<Image>().color = buttonColor;
    skip.Add<Button>();
    Label(skip.Box("label").Stretch(), "Skip, for no reward", 44);
    card.skipButton = skip;
}

const Template cardTemplate("ad card", BuildCard);

}  // namespace

AdCard& AdCard::Open(DesktopAds& ads, AdKind kind) {
    SceneObject& root = cardTemplate.Instantiate();
    Scenes::KeepAlive(root);
    AdCard& card = root.Get<AdCard>();
    card.ads = ads;
    // One template serves both kinds, so an interstitial's card hides the button here.
    card.skipButton->SetActive(kind == AdKind::Rewarded);
    card.skipButton->Get<Button>().onClick.Add(ads, &DesktopAds::Skip);
    // Fills in the countdown at once, as the template leaves it blank. It must follow the
    // assignment of ads, without which OnUpdate returns early.
    card.OnUpdate();
    return card;
}

void AdCard::OnUpdate() {
    // Empty until Open sets it, and again once the DesktopAds is gone.
    if (!ads) return;
    // Rounds up: 2.1 seconds reads 3, and 0 appears only when no time is left.
    countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(ads->SecondsLeft()))));
}

}  // namespace rm
