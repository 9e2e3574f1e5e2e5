/*
 * Frames one target with four cover panels and a hand, and reports a press on it through a static
 * callback. Highlight stores the configuration, subscribes to the target's button and lays the
 * overlay out; OnLateUpdate then measures the target again. Two flags decide what is seen:
 * isHighlighting says that a highlight is wanted, isPaused that a queued action holds it back, and
 * the canvas comes on only when both allow it. Stop undoes the subscription and the parenting,
 * while Hide clears just the flag and the canvas.
 */
#include "ui/tutorials/highlight_item_ui.h"

#include <algorithm>
#include <array>

#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_button.h"

namespace rm {

const std::string& HighlightItemUI::HandState(HandAnimatorType type) {
    static const std::array<std::string, 5> states = {
        "Hand_Control_Pointing",     "Hand_Control_Pointing_Higher", "Hand_Control_Swerve_open",
        "Hand_Control_SwerveY_open", "Hand_Control_Pointing_NOBG",
    };
    // The names stand in enum order, so Swerving, 2, gives "Hand_Control_Swerve_open". A new type
    // needs its name at the same index; a value outside 0 to 4 makes at() throw std::out_of_range.
    return states.at(static_cast<std::size_t>(type));
}

void HighlightItemUI::OnCreated() {
    instance = this;
    createdParent = Object().Parent();
    // Read before a step can override it, so InternalHighlight can return to it later.
    if (tutorialCanvas) defaultSortingOrder = tutorialCanvas->sortingOrder;
    // The hand keeps its place in the clip while an entry pop-up hides the overlay.
    if (handAnimator) handAnimator->keepStateOnDisable = true;
    SequentialActionExecutor::OnStartExecutingFunction.Add(this, &HighlightItemUI::OnQueueActionStarted);
    SequentialActionExecutor::OnCompleteExecutingFunction.Add(this, &HighlightItemUI::OnQueueActionCompleted);
    ShowCanvas(false);
}

void HighlightItemUI::OnDestroyed() {
    // If a newer overlay has already taken over the instance, the old one must not clear it.
    if (instance.Get() == this) instance = nullptr;
}

bool HighlightItemUI::CanHighlight(const HighlighterConfig& config) {
    if (!config.targetObject || config.targetObject->IsDoomed()) return false;
    switch (config.type) {
        case HighlightItemType::CUSTOM_BUTTON: return static_cast<bool>(config.targetObject->Find<CustomButton>());
        case HighlightItemType::BUTTON: return static_cast<bool>(config.targetObject->Find<Button>());
        case HighlightItemType::RECT_TRANSFORM: return true;
    }
    return false;
}

HighlightItemUI::HighlightItemType HighlightItemUI::ButtonTypeOf(const SceneObject& target) {
    if (target.Find<CustomButton>()) return HighlightItemType::CUSTOM_BUTTON;
    if (target.Find<Button>()) return HighlightItemType::BUTTON;
    return HighlightItemType::RECT_TRANSFORM;
}

void HighlightItemUI::Highlight(const HighlighterConfig& config) {
    SceneObject* target = config.targetObject.Get();
    // The target must also have a rectangle, be active along with its parents and not be faded
    // out. CanHighlight tests none of these, so its yes is not enough to call this.
    if (!target || !target->HasRect() || !target->IsActiveInHierarchy() || CanvasGroup::AlphaAbove(*target) <= 0) {
        Log::Crash("Highlighter is animating to an invalid object. {} ",
                   target && target->HasRect() ? target->name : "rectTransform is null");
    }
    current = config;
    Watch(current);
    InternalHighlight();
}

void HighlightItemUI::Watch(const HighlighterConfig& config) {
    // Drops the previous target's button first; otherwise a press on it would still count for the
    // new step.
    StopWatching();
    if (!config.targetObject) return;
    if (config.type == HighlightItemType::CUSTOM_BUTTON) {
        watchedCustomButton = config.targetObject->Find<CustomButton>();
        if (watchedCustomButton) {
            watchedCustomButton->onClickAccept.Add(this, &HighlightItemUI::InteractWithHighlightedItem);
        }
    } else if (config.type == HighlightItemType::BUTTON) {
        watchedButton = config.targetObject->Find<Button>();
        if (watchedButton) watchedButton->onClick.Add(this, &HighlightItemUI::InteractWithHighlightedItem);
    }
}

void HighlightItemUI::StopWatching() {
    if (watchedCustomButton) watchedCustomButton->onClickAccept.Remove(this);
    if (watchedButton) watchedButton->onClick.Remove(this);
    watchedCustomButton = nullptr;
    watchedButton = nullptr;
}

void HighlightItemUI::InternalHighlight() {
    if (tutorialCanvas) {
        // Chosen anew for each highlight, so one step's override does not last into the next.
        tutorialCanvas->sortingOrder =
            current.canvasOverrideSortingOrder >= 0 ? current.canvasOverrideSortingOrder : defaultSortingOrder;
    }
    const bool handShown = current.showHand;
    if (SceneObject* hand = HandObject()) hand->SetActive(handShown);
    if (handAnimator) handAnimator->SetEnabled(handShown);
    for (const Ref<Image>& panel : {coverLeft, coverRight, coverUp, coverDown}) {
        if (!panel) continue;
        panel->Object().SetActive(current.showCover);
        panel->color = current.coverColor;
        panel->raycastTarget = current.coverRaycastTarget;
    }
    if (const std::optional<Rect> target = TargetRect()) {
        PlaceCover(*target);
        PlaceHand(*target);
    }
    if (handShown && handAnimator) handAnimator->Play(HandState(current.handAnimatorType));
    isHighlighting = true;
    // A step that does not ask for the target as parent also brings the overlay back from the
    // target of the step before.
    const Ref<SceneObject> parent =
        current.parentToTarget && current.targetObject ? current.targetObject : createdParent;
    if (parent && Object().Parent() != parent) Object().SetParent(parent, Keep::Local);
    // During a pause the highlight is set up but stays unseen; Resume shows it, because
    // isHighlighting is already set.
    ShowCanvas(!isPaused);
}

std::optional<Rect> HighlightItemUI::TargetRect() const {
    const SceneObject* target = current.targetObject.Get();
    if (!target || !target->HasRect() || !tutorialCanvas) return std::nullopt;
    const SceneObject& overlay = tutorialCanvas->Object();
    const Vec2 overlayCentre = overlay.Layout().LocalRect().Center();
    // Starts inside out, so the first corner sets both ends. The result is the upright box around
    // all four corners, which for a rotated target is larger than the target itself.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : target->Layout().WorldCorners()) {
        const std::optional<Vec2> local =
            CanvasPoints::WindowToLocal(overlay, CanvasPoints::WorldToWindow(*target, corner));
        // One corner that cannot be mapped voids the whole measurement, and the callers then leave
        // the cover and hand where they were.
        if (!local) return std::nullopt;
        bounds.min = glm::min(bounds.min, *local - overlayCentre);
        bounds.max = glm::max(bounds.max, *local - overlayCentre);
    }
    return bounds;
}

void HighlightItemUI::PlaceCover(const Rect& target) {
    if (!current.showCover || !tutorialCanvas) return;
    const Vec2 canvasSize = tutorialCanvas->Object().Layout().Size();
    const Vec2 p = target.Center();
    const float w = target.Width();
    const float h = target.Height();
    const float halfW = canvasSize.x / 2;
    const float halfH = canvasSize.y / 2;
    const float left = current.coverPaddingLeft;
    const float right = current.coverPaddingRight;
    const float top = current.coverPaddingTop;
    const float down = current.coverPaddingDown;
    // Side offsets count inward from the opposite canvas edge. With a canvas 1000 wide, a target
    // 200 wide centred at x = 100 and a left padding of 10, the offset is -(10 + 100 + 500 - 100)
    // = -510, which puts the panel's edge at 500 - 510 = -10, just the padding left of the
    // target's side at 0.
    if (coverLeft) coverLeft->Object().Layout().SetOffsets({0, 0}, {-(left + w / 2 + halfW - p.x), 0});
    if (coverRight) coverRight->Object().Layout().SetOffsets({right + w / 2 + halfW + p.x, 0}, {0, 0});
    // The upper and lower panels span the hole's width only, so the side panels cover the corners alone.
    const float holeWidth = w + left + right;
    // Unequal paddings shift the hole's centre off the target's. With 10 left and 30 right in the
    // example above, the centre is 100 + 10 = 110 and the width 240, so the hole runs from -10 to
    // 230 and meets both side panels.
    const float holeX = p.x - (left - right) / 2;
    if (coverUp) {
        coverUp->Object().Layout().SetOffsets({holeX - holeWidth / 2, top + h / 2 + halfH + p.y},
                                              {holeX + holeWidth / 2, 0});
    }
    if (coverDown) {
        coverDown->Object().Layout().SetOffsets({holeX - holeWidth / 2, 0},
                                                {holeX + holeWidth / 2, -(down + h / 2 + halfH - p.y)});
    }
}

SceneObject* HighlightItemUI::HandObject() const {
    if (handAnimator) return &handAnimator->Object();
    return handIcon ? &handIcon->Object() : nullptr;
}

void HighlightItemUI::PlaceHand(const Rect& target) {
    SceneObject* hand = HandObject();
    if (!current.showHand || !hand) return;
    hand->Layout().SetAnchoredPosition(target.Center() + current.handOffset);
}

void HighlightItemUI::OnLateUpdate() {
    // A pause is not tested here, so the overlay keeps following its target unseen and is in place
    // when it comes back.
    if (!isHighlighting) return;
    if (const std::optional<Rect> target = TargetRect()) {
        PlaceCover(*target);
        PlaceHand(*target);
    }
}

void HighlightItemUI::Stop() {
    StopWatching();
    Hide();
    // Back where it was made, so that it does not go with a screen that closes.
    if (createdParent && Object().Parent() != createdParent) Object().SetParent(createdParent, Keep::Local);
}

// The button stays watched and the overlay keeps its parent, so a press still reports and Show can
// bring the same highlight back.
void HighlightItemUI::Hide() {
    isHighlighting = false;
    ShowCanvas(false);
}

void HighlightItemUI::Show() {
    isHighlighting = true;
    ShowCanvas(!isPaused);
}

void HighlightItemUI::Pause() {
    isPaused = true;
    ShowCanvas(false);
}

void HighlightItemUI::Resume() {
    // Pauses do not nest: one Resume ends any number of them.
    if (!isPaused) return;
    isPaused = false;
    if (isHighlighting) ShowCanvas(true);
}

void HighlightItemUI::OnQueueActionStarted() {
    Pause();
}

void HighlightItemUI::OnQueueActionCompleted() {
    Resume();
}

void HighlightItemUI::InteractWithHighlightedItem() {
    // Ends the watch before the callback runs, because the callback may call Highlight, whose new
    // subscription would be lost if this came after. It also makes one highlight report at most
    // one press.
    StopWatching();
    // A copy: the step's completion may set the next step's callback.
    const std::function<void()> callback = OnInteractedWithHighlightedItem;
    if (callback) callback();
}

Ref<SceneObject> HighlightItemUI::ShownTarget() const {
    if (!isHighlighting || isPaused || !current.targetObject) return nullptr;
    return current.targetObject;
}

void HighlightItemUI::ShowCanvas(bool shown) {
    if (tutorialCanvas) tutorialCanvas->SetEnabled(shown);
}

}  // namespace rm
