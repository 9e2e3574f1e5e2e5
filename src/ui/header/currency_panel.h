#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/component.h"
#include "profile/player_currency_info.h"
#include "ui/header/counter_flight.h"

namespace rm {

class AudioCueSO;

/// The header's coin and gem counters. They follow the profile's balance: a loss shows at once, a gain flies its
/// icons in from where it happened and then counts up. A caller that animates a gain itself sets the header's
/// `PreventNextCurrencyAddAnimation` before reporting it, and then calls `AnimateCurrencyToHeader`.
class CurrencyPanel final : public Component {
public:
    Curve animationFadeOutCurve;
    /// As the icons appear.
    Ref<AudioCueSO> currencyShowUpAudio;
    /// The coins; set up the label, particles, landing sound and pool.
    CounterFlight softCurrency;
    CounterFlight hardCurrency;

    /// Shows a gain from `previousValue`; also the listener of the profile's gains.
    void AnimateCurrencyToHeader(int previousValue, PlayerCurrencyInfo::Add add);
    /// The gem counter's button: into the shop's gem section, unless the header's buttons are held.
    void FindOnShopHardCurrency();
    /// The coin counter's button, which leads nowhere yet.
    void FindOnShopSoftCurrency() {}

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnSubtractCurrency(int previousValue, PlayerCurrencyInfo::Subtract subtract);
    CounterFlight* CounterFor(const std::string& currencyCode);
};

}  // namespace rm
