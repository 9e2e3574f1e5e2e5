#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {
class Image;
class Text;
}  // namespace rm

namespace rm::kit {

/// An item in its square: the frame's colour and the number in its corner both say its tier, so that the tier reads
/// without colour vision too. Tier 0 is an empty slot, with neither icon nor number.
class ItemSlot final : public Component {
public:
    static constexpr int highestTier = 6;

    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Text> number;

    int Tier() const { return tier; }
    /// Clamps to 0 .. `highestTier`.
    void SetTier(int value);

private:
    int tier = 1;
};

}  // namespace rm::kit
