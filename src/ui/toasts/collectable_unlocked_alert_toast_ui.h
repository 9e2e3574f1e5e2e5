#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// A toast that announces a collectable with its picture and a line of text.
class CollectableUnlockedAlertToastUI final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> descriptionText;

    void Initialize(const Sprite* icon, std::string text);
};

}  // namespace rm
