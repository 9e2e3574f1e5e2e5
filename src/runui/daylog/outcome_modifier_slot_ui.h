#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rm {

class Image;
class OutcomeModifier;
class Sprite;
class Text;

/// One chip of an outcome: an optional icon and a short text, as wide as its text. The day log's entries and the
/// choice panel's buttons fill it.
class OutcomeModifierSlotUI final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> descriptionText;
    /// The text's left margin, which leaves room for the icon when there is one.
    float leftMarginWithIcon = 32;
    float leftMarginWithoutIcon = 12;

    void Initialize(const OutcomeModifier& modifier);
    void Initialize(std::string description, const Sprite* icon);
    /// The text's width, margins included, which is the chip's.
    float Width() const;
};

}  // namespace rm
