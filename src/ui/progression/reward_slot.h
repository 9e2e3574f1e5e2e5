#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// A small reward on a meta screen: a frame, an icon and a line of text under it. Each setter answers the slot, so
/// that a screen fills one in a single statement.
class RewardSlot final : public Component {
public:
    Ref<Image> frameImage;
    Ref<Text> descriptionText;
    Ref<Image> iconImage;

    RewardSlot& SetDescription(const std::string& text);
    RewardSlot& SetDescription(const std::string& text, Color color);
    RewardSlot& SetDescription(bool visible);
    /// No sprite leaves the icon as it was.
    RewardSlot& SetIcon(const Sprite* sprite);
    RewardSlot& SetIcon(bool visible);
    RewardSlot& SetFrameColor(Color color);
};

}  // namespace rm
