#include "content/tutorials/highlighter.h"

#include <array>

#include "content/kit/kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "ui/tutorials/highlight_item_ui.h"

namespace rm {
namespace {

/// Above the pop-ups, which stack from 20 up, and below the tooltips (800) and toasts (900).
constexpr int highlighterSortingOrder = 700;
constexpr Vec2 handArea{180, 180};
constexpr Vec2 handSize{160, 190};
constexpr Vec2 ringSize{150, 150};
/// Where the hand's picture sits so that its fingertip is on the hand's centre.
constexpr Vec2 fingertipAtCentre{18, -89};

using HandType = HighlightItemUI::HandAnimatorType;

/// The clip of each way of pointing, in the order of `HandAnimatorType`.
constexpr std::array<const char*, 5> handClips = {"hand_pointing", "hand_pointing_higher", "hand_swerve",
                                                  "hand_swerve_y", "hand_pointing_plain"};

const AnimatorController& HandController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        for (std::size_t i = 0; i < handClips.size(); ++i) {
            built.AddState(HighlightItemUI::HandState(static_cast<HandType>(i)), AnimationClip::Load(handClips[i]));
        }
        return built;
    }();
    return controller;
}

Image& Cover(Builder layer, const char* name) {
    Image& panel = layer.Box(name).Stretch().Add<Image>();
    panel.color = Color::Black().WithAlpha(0);
    return panel;
}

}  // namespace

HighlightItemUI& BuildHighlighter(Builder layer) {
    layer.Stretch();
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = highlighterSortingOrder;
    auto& highlighter = layer.Add<HighlightItemUI>();
    highlighter.tutorialCanvas = &canvas;
    highlighter.coverLeft = &Cover(layer, "cover_left");
    highlighter.coverRight = &Cover(layer, "cover_right");
    // The upper and lower panels are as wide as the hole, centred on it.
    highlighter.coverUp = &Cover(layer, "cover_up");
    highlighter.coverDown = &Cover(layer, "cover_down");
    for (const Ref<Image>& panel : {highlighter.coverUp, highlighter.coverDown}) {
        panel->Object().Layout().SetAnchors({0.5f, 0}, {0.5f, 1});
    }

    const Builder hand = layer.Box("hand").Size(handArea);
    Image& ring = kit::Picture(hand.Box("ring").Size(ringSize), "ui/tap_ring");
    ring.raycastTarget = false;
    Image& icon = kit::Picture(hand.Box("icon").Place(Anchor::Center, fingertipAtCentre).Size(handSize), "ui/hand");
    icon.raycastTarget = false;
    auto& animator = hand.Add<Animator>();
    animator.controller = &HandController();
    highlighter.handAnimator = &animator;
    highlighter.handIcon = &icon;
    return highlighter;
}

}  // namespace rm
