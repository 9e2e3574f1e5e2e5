#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// One row of a drop table that may come up: what it is, how many, and how likely. The setters answer the row, so
/// that a row is filled in one statement.
class DropTableRewardDropChanceSlot final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> quantityText;
    Ref<Text> chanceText;

    DropTableRewardDropChanceSlot& SetQuantity(std::string text);
    DropTableRewardDropChanceSlot& SetChance(std::string text);
    DropTableRewardDropChanceSlot& SetIconSprite(const Sprite* sprite);
    /// Shows or hides the row.
    void SetActive(bool active);
};

}  // namespace rm
