#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class SpriteRenderer;

/// The white hit flash of a character: its sprites flash from the moment of the hit and fade on scaled time.
class BlinkVisuals final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> spriteParts;

    /// Starts the flash now on every listed sprite.
    void TriggerBlink() const;
};

}  // namespace rm
