#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace rm {

class CustomButton;
class Image;
class Sprite;
class Text;

/// What the two kinds of row on the missions screen share: a goal, a bar of progress towards it, a claim button and
/// a collected look. Each setter returns the row itself, so that a screen fills one in a single statement.
template <class Row>
class MissionRow : public Component {
public:
    Ref<Text> descriptionText;
    Ref<Text> progressText;
    Ref<Image> iconImage;
    Ref<Image> barFillImage;
    Ref<CustomButton> claimButton;
    Ref<SceneObject> collectedOverlay;

    Row& SetDescription(const std::string& text);
    /// "12 / 150" with both numbers abbreviated, and the bar filled as far.
    Row& SetProgressAndGoal(int progress, int goal);
    /// The picture of what the row counts; none keeps the one it has.
    Row& SetIcon(const Sprite* icon);
    Row& ShowClaimButton(bool show);
    Row& ResetState();
    /// The claim button's one click action, in place of any before.
    Row& AddClaimListener(std::function<void()> action);
    void Claim(bool disableIcon);

private:
    Row& Self() { return static_cast<Row&>(*this); }
};

}  // namespace rm
