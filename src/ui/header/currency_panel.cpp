/*
 * Routes the profile's currency events to the coin or the gem counter. A gain is either written at
 * once or flown in from a given position, while a loss rewrites the label from the profile. Both
 * cancel the counter's earlier animation first, so an old count can't write over the newer value.
 */
#include "ui/header/currency_panel.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/constants.h"
#include "foundation/number_abbreviation_formatter.h"
#include "profile/player_information.h"
#include "ui/header/header_controller.h"
#include "ui/main_menu/unlock_finder_ui.h"

namespace rm {

namespace {

/// The count-up shows the float form, which cuts rather than rounds, so it never shows more than is there yet.
std::string CountText(float value) {
    return NumberAbbreviationFormatter::Format(value);
}

}  // namespace

void CurrencyPanel::OnCreated() {
    softCurrency.format = CountText;
    hardCurrency.format = CountText;
    softCurrency.Write(PlayerInformation::currencyInfo.GetCurrencyValueString(Constants::SOFT_CURRENCY));
    hardCurrency.Write(PlayerInformation::currencyInfo.GetCurrencyValueString(Constants::HARD_CURRENCY));
    PlayerCurrencyInfo::OnAddCurrencyValue.Add(this, &CurrencyPanel::AnimateCurrencyToHeader);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Add(this, &CurrencyPanel::OnSubtractCurrency);
}

void CurrencyPanel::OnDestroyed() {
    // The profile's events are static, so a listener left on them would outlast the panel.
    PlayerCurrencyInfo::OnAddCurrencyValue.Remove(this);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Remove(this);
}

CounterFlight* CurrencyPanel::CounterFor(const std::string& currencyCode) {
    // The code only has to contain the currency's constant, not equal it. Coins are tested first,
    // and a code that matches neither gives null, which callers treat as nothing to show.
    if (currencyCode.find(Constants::SOFT_CURRENCY) != std::string::npos) return &softCurrency;
    if (currencyCode.find(Constants::HARD_CURRENCY) != std::string::npos) return &hardCurrency;
    return nullptr;
}

void CurrencyPanel::AnimateCurrencyToHeader(int previousValue, PlayerCurrencyInfo::Add add) {
    HeaderController* header = HeaderController::instance.Get();
    // The flag holds for one gain only. It is used up before the currency is looked up, so even a
    // gain without a counter here clears it. The caller's own later call then passes through.
    if (header && header->PreventNextCurrencyAddAnimation) {
        header->PreventNextCurrencyAddAnimation = false;
        return;
    }
    CounterFlight* counter = CounterFor(add.currencyCode);
    if (!counter) return;
    counter->Cancel();
    // The header is asked to show before the icons set off, so that they have a visible counter to
    // fly to.
    if (header) {
        header->OverrideHeaderVisibility(add.animationHeaderVisibleSeconds,
                                         static_cast<HeaderController::ShowType>(add.animationHeaderShowType),
                                         static_cast<HeaderController::HideType>(add.animationHeaderHideType));
    }
    const auto from = static_cast<float>(previousValue);
    // The target comes from the event, not from the profile: 100 with a gain of 50 counts to 150.
    const float to = from + static_cast<float>(add.amount);
    using Source = PlayerCurrencyInfo::Add::AnimationSource;
    if (add.animationSource == Source::NONE) {
        counter->Write(CountText(to));
    } else if (add.animationSource == Source::FROM_CUSTOM_POSITION) {
        if (AudioManager::instance && currencyShowUpAudio) AudioManager::instance->PlayOneShot(currencyShowUpAudio);
        // Each counter has its own landing point in the header; without a header the icons fly to
        // the zero vector.
        const Vec2 target = !header ? Vec2{} : counter == &softCurrency ? header->scPosition : header->hcPosition;
        counter->Fly(from, to, add.animationStartPosition, target, animationFadeOutCurve);
    }
}

void CurrencyPanel::OnSubtractCurrency(int /*previousValue*/, PlayerCurrencyInfo::Subtract subtract) {
    CounterFlight* counter = CounterFor(subtract.currencyCode);
    if (!counter) return;
    counter->Cancel();
    // The balance is read by the plain constant, since the event's code may merely contain it.
    const std::string& code = counter == &softCurrency ? Constants::SOFT_CURRENCY : Constants::HARD_CURRENCY;
    counter->Write(PlayerInformation::currencyInfo.GetCurrencyValueString(code));
}

void CurrencyPanel::FindOnShopHardCurrency() {
    // Without a header nothing holds the buttons, so the press goes on to the shop.
    if (HeaderController::instance && HeaderController::instance->PreventButtonsInteraction()) return;
    if (UnlockFinderUI::instance) UnlockFinderUI::instance->FindStoreHardCurrency();
}

}  // namespace rm
