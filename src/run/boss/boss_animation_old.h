#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class Material;

/// An older hit flash of a boss, through the flash amount of a material that all its parts share: half a flash that
/// fades out in a tenth of a second, started over by a hit that comes while it fades. No boss uses it now.
class BossAnimationOLD final : public Component {
public:
    static constexpr float flashStart = 0.5f;
    static constexpr float flashSeconds = 0.1f;

    std::shared_ptr<Material> sharedMaterial;

    void PlayDamageAnimation();

private:
    Tween flash;
};

}  // namespace rm
