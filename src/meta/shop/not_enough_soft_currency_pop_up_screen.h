#pragma once

#include <functional>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class CustomButton;
class Template;

/// Tells the player how many gems would make up the coins missing from a price, at the title's exchange rate, on a
/// button that is refused while the gems fall short. Its `Buy` only shows the wait pop-up: the exchange itself is
/// not made, so no screen opens this pop-up and its button is bound to nothing.
class NotEnoughSoftCurrencyPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        int softCurrencyPrice = 0;
        std::function<void()> OnBought;
    };

    Ref<CustomButton> button;
    const Template* pleaseWaitPopUpScreen = nullptr;

    int HardCurrencyNeeded() const { return hardCurrencyNeeded; }
    int SoftCurrencyNeeded() const { return softCurrencyNeeded; }

    void OnShow(const std::any& parameter) override;
    /// Throws when the title data has no exchange rate above 0.
    void Initialize();
    void Buy();

private:
    int hardCurrencyNeeded = 0;
    int softCurrencyNeeded = 0;
    InfoParams infoParams;
};

}  // namespace rm
