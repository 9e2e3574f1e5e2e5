#include "content/tutorials/highlighter.h"

#include <array>

#include "content/kit/kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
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

/// Rounds the hole's corners: the covers meet in square corners, and this edge, in their colour, fills them with a
/// curve, so that the hole reads as soft as the controls it shows.
class HoleCorners final : public Component {
public:
    Ref<Image> left, right, up, down, edge;

    void OnLateUpdate() override {
        if (!left || !right || !up || !down || !edge) return;
        const Vec2 layer = Object().Layout().Size();
        const Vec2 from{layer.x + left->Object().Layout().OffsetMax().x,
                        layer.y + down->Object().Layout().OffsetMax().y};
        const Vec2 to{right->Object().Layout().OffsetMin().x, up->Object().Layout().OffsetMin().y};
        edge->Object().SetActive(left->Object().IsActiveInHierarchy() && to.x > from.x && to.y > from.y);
        edge->Object().Layout().SetOffsets(from, to);
        edge->color = left->color;
    }
};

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
    Image& edge = kit::Backing(layer.Box("hole_corners").Pin(Anchor::BottomLeft), "ui/hole");
    edge.color = Color::Clear();
    auto& corners = layer.Add<HoleCorners>();
    corners.left = highlighter.coverLeft;
    corners.right = highlighter.coverRight;
    corners.up = highlighter.coverUp;
    corners.down = highlighter.coverDown;
    corners.edge = &edge;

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
