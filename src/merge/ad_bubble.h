#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// The badge of an ad-locked offer: how many ads it takes, beside the ad icon. It shows only while the item is
/// locked.
class AdBubble final : public Component {
public:
    Ref<Text> adQtyText;
    Ref<Image> iconImage;

    void Lock(const std::string& adQty, const Sprite* icon);
    void Unlock();
};

}  // namespace rm
