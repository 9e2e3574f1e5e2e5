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
    return {value.x * side, value.y, value.z};
}

}  // namespace

void TabMenu::OnCreated() {
    unlockedIcon = iconImage->sprite;
    right.object = rightArrow;
    left.object = leftArrow;
    left.side = -1;
}

void TabMenu::OnSelected() {
    iconImage->Object().Layout().SetAnchoredPosition(iconSelectedPosition);
    iconImage->Object().SetLocalScale(Vec3(1));
    PlaySelected(right);
    PlaySelected(left);
    if (description) description->SetActive(true);
    selected = true;
}

void TabMenu::OnUnselected() {
    iconImage->Object().Layout().SetAnchoredPosition(iconUnselectedPosition);
    iconImage->Object().SetLocalScale({unselectedIconScale, unselectedIconScale, 1});
    Hide(right);
    Hide(left);
    if (description) description->SetActive(false);
    selected = false;
}

void TabMenu::OnAlreadySelected() {
    PlayAlreadySelected(right);
    PlayAlreadySelected(left);
}

void TabMenu::SetLocked(bool value) {
    locked = value;
    iconImage->sprite = value ? lockedIcon : unlockedIcon;
}

void TabMenu::PlaySelected(Arrow& arrow) {
    if (!arrow.object) return;
    if (arrow.selectAnimation.IsPlaying()) {
        arrow.selectAnimation.Restart();
        return;
    }
    SceneObject& object = *arrow.object;
    object.SetLocalScale(Vec3(0));
    arrow.selectAnimation = Sequence::Create(this);
    arrow.selectAnimation
        .Append(Tween::Scale(object, Mirrored(Vec3(arrowOvershootScale), arrow.side), arrowStepSeconds))
        .Append(Tween::Scale(object, Mirrored(Vec3(1), arrow.side), arrowStepSeconds))
        .Join(Tween::PunchPosition(object, Mirrored(arrowSelectPunch, arrow.side), punchSeconds, punchVibrato,
                                   punchElasticity))
        .OnKill([&arrow] { arrow.selectAnimation = {}; });
}

void TabMenu::PlayAlreadySelected(Arrow& arrow) {
    if (!arrow.object || arrow.selectAnimation.IsPlaying()) return;
    if (arrow.alreadySelectedAnimation.IsPlaying()) {
        arrow.alreadySelectedAnimation.Restart();
        return;
    }
    SceneObject& object = *arrow.object;
    arrow.alreadySelectedAnimation = Sequence::Create(this);
    arrow.alreadySelectedAnimation
        .Append(Tween::PunchScale(object, Mirrored(arrowBouncePunchScale, arrow.side), punchSeconds, punchVibrato,
                                  punchElasticity))
        .Join(Tween::PunchPosition(object, arrowBouncePunchPosition, punchSeconds, punchVibrato, punchElasticity))
        .OnKill([&arrow] { arrow.alreadySelectedAnimation = {}; });
}

void TabMenu::Hide(Arrow& arrow) {
    if (!arrow.object) return;
    arrow.selectAnimation.Kill();
    arrow.alreadySelectedAnimation.Kill();
    arrow.object->SetLocalScale(Vec3(0));
}

}  // namespace rm
