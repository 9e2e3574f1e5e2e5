#pragma once

#include "engine/scene/component.h"

namespace rm {

class RectLayout;
class Text;

/// Keeps a label's font in proportion to a rectangle, so that a badge or a plate reads the same at any size: the
/// font size is the rectangle's shorter side over `widthToFontRatio`. Set when it is created and on each
/// `UpdateFontSize`, which its scene calls when the rectangle changes.
class ProportionalTextScaler final : public Component {
public:
    static constexpr float defaultWidthToFontRatio = 10;

    Ref<RectLayout> parentRectLayout;
    float widthToFontRatio = defaultWidthToFontRatio;
    /// The label on its own object when not set.
    Ref<Text> textComponent;

    void UpdateFontSize();

private:
    void OnCreated() override { UpdateFontSize(); }
};

}  // namespace rm
