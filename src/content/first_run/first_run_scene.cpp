#include "content/first_run/first_run_scene.h"

#include <array>

#include "content/fight/actor_rigs.h"
#include "content/gameplay/stage_intro_banner.h"
#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "content/tutorials/highlighter.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/immortal.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "foundation/channels/game_event.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/scene_helpers/start_hidden.h"
#include "runui/stage_intro_ui.h"

namespace rm {
namespace {

/// Over every layer of the run but the pause screen's, which cannot be reached while the opening plays.
constexpr int openingSortingOrder = 70;
/// Over the backpack and the day's screen, under the pop-ups, so that the bag's own hint is read first.
constexpr int bagLessonSortingOrder = 50;
/// Over the end screen, whose way home it points at.
constexpr int pointerSortingOrder = 90;

constexpr Vec2 subtitleSize{900, 120};
constexpr float subtitleBelowBanner = 40;
constexpr Vec2 swipeLabelSize{900, 160};
constexpr float swipeLabelFromTop = 300;
constexpr Vec2 swipeHandArea{300, 520};
constexpr float handSide = 170;
constexpr Vec2 trailSize{60, 380};
constexpr Vec2 bagLabelSize{860, 120};
/// The words sit between the bag and the row of items below it, which stand as far from the screen's bottom at every
/// phone shape; at the top they would hide the hiker's health.
constexpr float bagLabelFromBottom = 700;

/// The hand's picture at its own shape, and where its fingertip lies on it, from its lower left.
constexpr Vec2 handPictureSize{handSide * 160 / 190, handSide};
constexpr Vec2 fingertip{62.0f / 160, 1 - 6.0f / 190};

/// The state the swipe lesson's hand plays, as the step asks for it.
constexpr const char* swerveYState = "Hand_Control_SwerveY_open";

/// Where each figure of the horde runs, from the horde's middle, in world units; a larger row is further back.
struct HordeMember {
    /// A kind of the enemies' balance file.
    const char* kind;
    Vec2 at;
    int row;
};
constexpr std::array<HordeMember, 9> horde{{
    {"zombie", {-2.6f, 0.4f}, 0},
    {"zombie", {-0.9f, 0.7f}, 0},
    {"spitter", {0.9f, 0.6f}, 0},
    {"zombie", {2.6f, 0.3f}, 0},
    {"zombie", {-1.8f, -0.8f}, 1},
    {"brute", {0, -0.9f}, 1},
    {"zombie", {1.8f, -0.7f}, 1},
    {"spitter", {-3.0f, -1.9f}, 2},
    {"zombie", {3.0f, -2.0f}, 2},
}};
/// The front row draws over the ones behind it.
constexpr int frontRowOrder = 3;

void Target(Builder object, const char* id) {
    object.Add<SceneObjectTarget>().SetId(id);
}

/// A canvas over the whole run, in the camera's space as the run's own are.
Canvas& Overlay(Builder root, int sortingOrder) {
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    root.Add<PlayerCameraReferenceToCanvas>();
    return canvas;
}

const AnimatorController& SwerveController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState(swerveYState, AnimationClip::Load("first_run_swipe_hand"));
        return built;
    }();
    return controller;
}

struct FirstRunChannels {
    GameEvent introOver{"first run intro over"};
};

/// The mist that hangs over the moor as the run opens, with the day's banner on it; the opening fades the mist.
SceneObject& BuildOpening(SceneBuilder& scene) {
    const Builder root = scene.Root("opening").Size({1, 1});
    Target(root, FirstRunTargets::content);
    Overlay(root, openingSortingOrder);
    root.Add<StartHidden>();
    const Builder mist = root.Box("mist").Stretch();
    Target(mist, FirstRunTargets::background);
    Image& picture = kit::Picture(mist, "scenery/moor_mist");
    picture.preserveAspect = false;

    const Builder bannerBox = root.Box("day_banner");
    StageIntroUI& banner = BuildStageIntroBanner(bannerBox);
    Target(bannerBox, FirstRunTargets::stageIntro);
    // Its canvas sorts among the run's banners; here it must sit on the mist.
    banner.Object().Get<Canvas>().sortingOrder = openingSortingOrder + 1;
    const Builder subtitle =
        bannerBox.Box("subtitle").Pin(Anchor::Bottom, {0, -(subtitleSize.y + subtitleBelowBanner)}).Size(subtitleSize);
    kit::Title(subtitle, kit::SystemText("sys_tutorial_first_run_flee")).style.maxSize = kit::TextSize::label;
    return root.Object();
}

/// The dead the hiker has just outrun, close behind him; the opening leaves them behind off the bottom of the road.
void BuildHorde(SceneBuilder& scene) {
    const Builder root = scene.Root("horde");
    Target(root, FirstRunTargets::horde);
    root.Add<StartHidden>();
    for (std::size_t i = 0; i < horde.size(); ++i) {
        const HordeMember& member = horde[i];
        const Builder figure = root.Child("dead_" + std::to_string(i)).At(member.at.x, member.at.y);
        BuildActor(figure, EnemyLook(member.kind));
        figure.Object().FindChild(figureName)->Get<SortingGroup>().sortingOrder = frontRowOrder - member.row;
    }
}

/// A hand that swipes up and down over the road, and what it asks for. It waits with its canvas off.
void BuildSwipeLesson(SceneBuilder& scene) {
    const Builder root = scene.Root("swipe_lesson").Size({1, 1});
    Target(root, FirstRunTargets::swipeCanvas);
    Overlay(root, openingSortingOrder).SetEnabled(false);
    Image& shade = root.Box("shade").Stretch().Add<Image>();
    shade.color = kit::Palette::dim;
    shade.raycastTarget = false;
    kit::Title(root.Box("label").Pin(Anchor::Top, {0, -swipeLabelFromTop}).Size(swipeLabelSize),
               kit::SystemText("sys_tutorial_swipe"))
        .style.maxSize = kit::TextSize::heading;

    const Builder area = root.Box("hand_area").Place(Anchor::Center, {0, -120}).Size(swipeHandArea);
    Target(area, FirstRunTargets::swipeHand);
    Image& trail = kit::Picture(area.Box("trail").Place(Anchor::Center).Size(trailSize), "ui/pill");
    trail.color = kit::Palette::cream;
    kit::Picture(area.Box("hand").Place(Anchor::Center, {0, -170}).Size(Vec2(handSide)), "ui/hand");
    auto& animator = area.Add<Animator>();
    animator.controller = &SwerveController();
    // The run's clock may be stopped by a pause; the hand keeps showing what to do.
    animator.unscaledTime = true;
}

/// The hand that shows which item goes where in the first battle's bag, with the words for it.
void BuildBagLesson(SceneBuilder& scene) {
    const Builder root = scene.Root("bag_lesson").Size({1, 1});
    Target(root, FirstRunTargets::bagLesson);
    Overlay(root, bagLessonSortingOrder);
    root.Add<StartHidden>();
    const Builder label = root.Box("label").Pin(Anchor::Bottom, {0, bagLabelFromBottom}).Size(bagLabelSize);
    kit::Backing(label, "ui/ribbon_gold").raycastTarget = false;
    kit::Title(label.Box("text").Stretch({60, 10, 60, 30}), "").style.maxSize = kit::TextSize::label;
    // The hand is placed by its fingertip, on the item it drags.
    const Builder hand = root.Box("hand").Place(Anchor::Center).Size(handPictureSize).Pivot(fingertip);
    kit::Picture(hand, "ui/hand").raycastTarget = false;
}

/// The overlay that points at the end screen's way home once the run is over.
void BuildPointer(SceneBuilder& scene) {
    const Builder root = scene.Root("pointer").Size({1, 1});
    Overlay(root, pointerSortingOrder);
    BuildHighlighter(root.Box("tutorial_highlighter"));
}

void AnswerIntroOver(SceneBuilder& scene, SceneObject& opening) {
    auto& answers = scene.Root("answers").Add<EventListenerComponent>();
    EventListener& over = answers.eventListeners.emplace_back();
    over.event = &FirstRunIntroOver();
    // The opening's last frame is the road itself: its mist is gone, and the banner goes with it.
    over.response.Wire(&opening, [&opening] { opening.SetActive(false); });
}

void BuildFirstRun(SceneBuilder& scene) {
    SceneObject& opening = BuildOpening(scene);
    BuildHorde(scene);
    BuildSwipeLesson(scene);
    BuildBagLesson(scene);
    BuildPointer(scene);
    AnswerIntroOver(scene, opening);
}

}  // namespace

GameEvent& FirstRunIntroOver() {
    return Immortal<FirstRunChannels>().introOver;
}

void DefineFirstRunScene() {
    Scenes::Define(firstRunSceneName, BuildFirstRun);
}

}  // namespace rm
