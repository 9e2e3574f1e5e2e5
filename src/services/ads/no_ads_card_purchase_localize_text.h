#pragma once

#include "engine/scene/component.h"

namespace rm {

class Text;

/// Shows the ad glyph in a label, switching to the no-ads card's glyph once the player owns the card.
class NoAdsCardPurchaseLocalizeText final : public Component {
public:
    Ref<Text> text;

private:
    void OnCreated() override;
    void Apply();
};

}  // namespace rm
