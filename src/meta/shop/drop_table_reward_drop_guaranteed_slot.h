#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// One row of a drop table that every opening gives, in a frame of its own colour. The setters answer the row, so
/// that a row is filled in one statement.
class DropTableRewardDropGuaranteedSlot final : public Component {
public:
    Ref<Image> frameImage;
    Ref<Image> iconImage;
    Ref<Text> descriptionText;
    Ref<Text> titleText;

    DropTableRewardDropGuaranteedSlot& SetDescription(std::string text);
    DropTableRewardDropGuaranteedSlot& SetTitleText(std::string text);
    DropTableRewardDropGuaranteedSlot& SetIconSprite(const Sprite* sprite);
    /// Red, green, blue and alpha bytes, from the highest.
    DropTableRewardDropGuaranteedSlot& SetColorFrame(std::uint32_t rgba);
};

}  // namespace rm
