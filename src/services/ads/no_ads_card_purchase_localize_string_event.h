#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/texts/placeholders.h"

namespace rm {

class Text;

/// A localized label with the ad glyph in one of its variables, switching to the no-ads card's glyph once the player
/// owns the card.
class NoAdsCardPurchaseLocalizeStringEvent final : public Component {
public:
    Ref<Text> text;
    std::string table;
    std::string entryKey;
    /// The text's variables as authored, the ad glyph among them.
    TextArgs arguments;
    /// The variable that holds the glyph.
    std::string smartKey;

private:
    void OnCreated() override;
    void Apply();
    void Refresh();
};

}  // namespace rm
