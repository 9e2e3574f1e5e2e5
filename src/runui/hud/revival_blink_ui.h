#pragma once

#include "engine/scene/component.h"

namespace rm {

class Image;

/// The white flash over the screen as the hero comes back to life.
class RevivalBlinkUI final : public Component {
public:
    static constexpr float fadeSeconds = 0.2f;

    Ref<Image> image;

    void Animate() const;
};

}  // namespace rm
