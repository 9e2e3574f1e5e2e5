#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace rm {

class Image;

/// Gives an image an authored colour when a scene event or an animation event calls `SetColor`.
class ImageColorSetterInvoker final : public Component {
public:
    struct Color32 {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    Ref<Image> target;
    Color32 colorToSet;

    void SetColor();
};

}  // namespace rm
