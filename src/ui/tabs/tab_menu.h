#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace rm {

class Image;
class Sprite;

/// One button of the tab bar. Selected, its icon rises and grows, its label shows and its arrows, if it has any,
/// pop in; tapped again while selected, the arrows bounce. A locked page's button shows the lock in place of its
/// icon.
class TabMenu final : public Component {
public:
    Ref<Image> iconImage;
    /// Shown only while selected.
    Ref<SceneObject> description;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    const Sprite* lockedIcon = nullptr;
    /// Taken from the icon as the button is created.
    const Sprite* unlockedIcon = nullptr;
    Vec2 iconSelectedPosition{0, 125};
    Vec2 iconUnselectedPosition{0, 100};

    bool IsSelected() const { return selected; }
    bool IsLocked() const { return locked; }

    void OnSelected();
    void OnUnselected();
    void OnAlreadySelected();
    void SetLocked(bool value);

private:
    /// The two animations of one arrow.
    struct ArrowAnimations {
        Sequence selectAnimation;
        Sequence alreadySelectedAnimation;
    };
    static constexpr float rightSide = 1;
    /// The left arrow is the right one mirrored.
    static constexpr float leftSide = -1;

    void OnCreated() override;
    void PlaySelected(const Ref<SceneObject>& arrow, float side, ArrowAnimations& animations);
    void PlayAlreadySelected(const Ref<SceneObject>& arrow, float side, ArrowAnimations& animations);
    static void Hide(const Ref<SceneObject>& arrow, ArrowAnimations& animations);

    bool selected = false;
    bool locked = false;
    ArrowAnimations right;
    ArrowAnimations left;
};

}  // namespace rm
