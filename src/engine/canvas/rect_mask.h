#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Clips its subtree, its own pictures included, to its rectangle less the insets: nothing is drawn or hit outside.
/// The clip is the window-aligned box around that area, so a turned mask clips to its bounds.
class RectMask final : public Component {
public:
    Insets insets;

    /// The clipping area in the object's local space.
    Rect LocalClip() const;
    /// The clipping area in window pixels, given the object's mapping to them.
    Rect WindowRect(const Mat4& localToWindow) const;
};

}  // namespace rm
