#pragma once

#include "engine/scene/component.h"

namespace rm {

class CustomButton;

/// Shows the ad glyph as a button's label, switching to the no-ads card's glyph once the player owns the card.
class NoAdsCardPurchaseLocalizeCustomButton final : public Component {
public:
    Ref<CustomButton> button;

private:
    void OnCreated() override;
    void Apply();
};

}  // namespace rm
