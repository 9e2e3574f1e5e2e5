#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace rm {

class Image;

/// One warning at the screen's edge of a missile about to come down: it tracks the hero's column while the missile
/// aims, then turns to a lock once the missile has chosen its line. The missile launcher takes one from the pool,
/// places, animates, locks and resets it.
class MissileDangerIconUI final : public Component {
public:
    Ref<Image> iconAlert;
    Ref<Image> iconLock;
    /// How the launcher moves the icon in from the edge.
    Curve toYAnimationCurve;
    bool followPlayerX = false;

    void LockMissile();
    /// Hidden and back in the pool: the alert showing at its size, no lock, following nothing.
    void ResetToDefault();
};

}  // namespace rm
