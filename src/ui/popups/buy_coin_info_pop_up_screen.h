#pragma once

#include <string>

#include "engine/core/math.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class AudioCueSO;
class CustomButton;
class Item;
class ModularSceneObject;
class Template;
class Text;

/// One coin bundle of a store: its name, the coins it holds and its price, with a buy button that refuses when the
/// player's balance is short. Nothing opens it yet, and its buy does nothing.
class BuyCoinInfoPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        const Item* item = nullptr;
        std::string storeId;
        Vec2 slotPosition{0};
    };

    Ref<ModularSceneObject> itemSlot;
    Ref<Text> title;
    Ref<CustomButton> buyButton;
    const Template* pleaseWaitPopUpScreen = nullptr;
    Ref<AudioCueSO> purchaseHardCurrencyAudio;

    void OnShow(const std::any& parameter) override;
    void LoadCurrencyInfo();
    void BuyAccept() {}

private:
    InfoParams infoParams;
};

}  // namespace rm
