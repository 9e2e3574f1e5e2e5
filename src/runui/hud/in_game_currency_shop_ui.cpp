/*
 * Mirrors a shared integer into a label, borrowing the run counter's text format so that both read
 * alike.
 */
#include "runui/hud/in_game_currency_shop_ui.h"

#include "engine/text/text.h"
#include "foundation/channels/variables.h"
#include "runui/hud/in_game_currency_ui.h"

namespace rm {

void InGameCurrencyShopUI::OnCreated() {
    collected->onValueChanged.Add(this, &InGameCurrencyShopUI::Paint);
    // Paints the value held now, so the label is right before the first change.
    Paint(collected->Value());
}

void InGameCurrencyShopUI::OnDestroyed() {
    if (collected) collected->onValueChanged.Remove(this);
}

void InGameCurrencyShopUI::Paint(int value) const {
    collectedText->SetText(InGameCurrencyUI::CountText(static_cast<float>(value)));
}

}  // namespace rm
