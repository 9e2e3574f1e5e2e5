/*
 * Shows a tab button's state by placing and scaling its icon and running short sequences on its
 * arrows. The arrow helpers serve both sides: a side of 1 or -1 mirrors values along x, and each
 * arrow has its own pair of sequences. Selection plays the pop-in, a repeated tap the bounce, and
 * unselecting kills both and collapses the arrow.
 */
#include "ui/tabs/tab_menu.h"

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

constexpr float unselectedIconScale = 0.85f;
constexpr float arrowOvershootScale = 1.25f;
constexpr float arrowStepSeconds = 0.05f;
constexpr Vec3 arrowSelectPunch{10, 5, 0};
constexpr Vec3 arrowBouncePunchScale{-0.15f, -0.15f, 0};
constexpr Vec3 arrowBouncePunchPosition{0, -12, 0};
constexpr float punchSeconds = 0.2f;
constexpr int punchVibrato = 10;
constexpr float punchElasticity = 1;

Vec3 Mirrored(Vec3 value, float side) {
    // With side -1 the punch {10, 5, 0} becomes {-10, 5, 0}: the left arrow kicks the opposite way
    // but just as high.
    return {value.x * side, value.y, value.z};
}

/// The right arrow swells evenly; the left one only widens, mirrored.
Vec3 ArrowOvershoot(float side) {
    return side < 0 ? Vec3{-arrowOvershootScale, 1, 1} : Vec3(arrowOvershootScale);
}

}  // namespace

void TabMenu::OnCreated() {
    // Has to be read before the first SetLocked, which overwrites the sprite and relies on this
    // copy to bring the icon back.
    unlockedIcon = iconImage->sprite;
}

void TabMenu::OnSelected() {
    iconImage->Object().Layout().SetAnchoredPosition(iconSelectedPosition);
    iconImage->Object().SetLocalScale(Vec3(1));
    PlaySelected(rightArrow, rightSide, right);
    PlaySelected(leftArrow, leftSide, left);
    if (description) description->SetActive(true);
    selected = true;
}

void TabMenu::OnUnselected() {
    iconImage->Object().Layout().SetAnchoredPosition(iconUnselectedPosition);
    iconImage->Object().SetLocalScale({unselectedIconScale, unselectedIconScale, 1});
    Hide(rightArrow, right);
    Hide(leftArrow, left);
    if (description) description->SetActive(false);
    selected = false;
}

void TabMenu::OnAlreadySelected() {
    PlayAlreadySelected(rightArrow, rightSide, right);
    PlayAlreadySelected(leftArrow, leftSide, left);
}

void TabMenu::SetLocked(bool value) {
    locked = value;
    iconImage->sprite = value ? lockedIcon : unlockedIcon;
}

void TabMenu::PlaySelected(const Ref<SceneObject>& arrow, float side, ArrowAnimations& animations) {
    if (!arrow) return;
    if (animations.selectAnimation.IsPlaying()) {
        // Selecting again during the pop-in replays the running sequence instead of starting a
        // second one on the same arrow.
        animations.selectAnimation.Restart();
        return;
    }
    SceneObject& object = *arrow;
    // Growth starts from zero. The right arrow goes from 0 to 1.25 in 0.05 seconds, then back to 1
    // in another 0.05 with the punch alongside; the left one ends at -1 in x.
    object.SetLocalScale(Vec3(0));
    animations.selectAnimation = Sequence::Create(this);
    animations.selectAnimation.Append(Tween::Scale(object, ArrowOvershoot(side), arrowStepSeconds))
        .Append(Tween::Scale(object, Mirrored(Vec3(1), side), arrowStepSeconds))
        .Join(
            Tween::PunchPosition(object, Mirrored(arrowSelectPunch, side), punchSeconds, punchVibrato, punchElasticity))
        .OnKill([&animations] { animations.selectAnimation = {}; });
}

void TabMenu::PlayAlreadySelected(const Ref<SceneObject>& arrow, float side, ArrowAnimations& animations) {
    // The pop-in drives the same scale and position, so a bounce is skipped until it is over.
    if (!arrow || animations.selectAnimation.IsPlaying()) return;
    if (animations.alreadySelectedAnimation.IsPlaying()) {
        animations.alreadySelectedAnimation.Restart();
        return;
    }
    SceneObject& object = *arrow;
    // Mirroring the punch keeps both arrows shrinking: the right one goes from 1 towards 0.85 in
    // x, the left one from -1 towards -0.85.
    animations.alreadySelectedAnimation = Sequence::Create(this);
    animations.alreadySelectedAnimation
        .Append(Tween::PunchScale(object, Mirrored(arrowBouncePunchScale, side), punchSeconds, punchVibrato,
                                  punchElasticity))
        .Join(Tween::PunchPosition(object, arrowBouncePunchPosition, punchSeconds, punchVibrato, punchElasticity))
        .OnKill([&animations] { animations.alreadySelectedAnimation = {}; });
}

void TabMenu::Hide(const Ref<SceneObject>& arrow, ArrowAnimations& animations) {
    if (!arrow) return;
    // Both sequences are killed before the scale is set, since one still running would go on
    // writing it and bring the arrow back.
    animations.selectAnimation.Kill();
    animations.alreadySelectedAnimation.Kill();
    arrow->SetLocalScale(Vec3(0));
}

}  // namespace rm
