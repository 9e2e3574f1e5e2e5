#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class Image;
class RectLayout;
class Sprite;
class Text;

/// An icon beside a text, as wide as its text: a cost or a bonus in a row of them. Margins are added to the label's
/// own, so that a row can be spaced by whoever fills it.
class IconTextDisplay final : public Component {
public:
    Ref<RectLayout> rectLayout;
    Ref<Image> iconImage;
    Ref<Text> descriptionText;

    /// The icon shows only when one is given. Each call adds its margins to those already there.
    void Initialize(std::string description, const Sprite* icon, float marginLeft, float marginRight, float marginTop,
                    float marginBottom);
    /// The same, leaving the icon as it is.
    void Initialize(std::string description, float marginLeft, float marginRight, float marginTop, float marginBottom);
    /// The label's preferred width for its text, which the rectangle took.
    float Width() const { return width; }

private:
    void UpdateLayout();

    float width = 0;
};

}  // namespace rm
