/*
 * Registers a scene that sets samples of the kit's controls over a live moor, with amounts, labels
 * and icons fixed here instead of read from the game's data. A build makes the moor first, in
 * world units, then one canvas whose blocks hang at fixed offsets from its top. From then on a
 * tween carries the hero, particles emit by themselves, and button events wired at build time open
 * and close the pop-up. That pop-up is the one thing two blocks share.
 */
#include "content/showcase_scene.h"

#include <array>
#include <string>

#include "content/fight/fight_effects.h"
#include "content/kit/currency_chip.h"
#include "content/kit/item_slot.h"
#include "content/kit/kit.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/toggle.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "startup/fit_to_art_width.h"

namespace rm {
namespace {

/// Where the interface ends and the moor shows through, in canvas units from the top.
constexpr float interfaceHeight = 1390;
constexpr float margin = 40;
constexpr float walkSeconds = 9;
// Negative, because the walk ends at the same distance on the other side: -6.5 to 6.5 is 13 units
// in 9 seconds, about 1.4 a second.
constexpr float walkFrom = -6.5f;

// Made on the first call and kept for the whole process, since the hero's animator is given its
// address.
const AnimatorController& HeroController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Walk", AnimationClip::Load("hero_walk"));
        return built;
    }();
    return controller;
}

/// Walks the hero across the moor, again and again.
class Stroll final : public Component {
    void OnStarted() override { Tween::MoveX(Object(), -walkFrom, walkSeconds).SetEase(Ease::Linear).SetLoops(-1); }
};

// Takes the band from 28 to 124, just above the title at 130. Three chips of 280 and two gaps of
// 60 come to 960, beside the 30 of padding.
void BuildHeader(Builder ui) {
    const Builder header = ui.Box("header").TopBand(96, {margin, 28, margin, 0});
    header.Add<RowLayout>().spacing = 60;
    header.Get<RowLayout>().childAlignment = Anchor::Center;
    header.Get<RowLayout>().padding.left = 30;
    kit::Chip(header.Box("energy").Size({280, 76}), "icons/energy", 24);
    kit::Chip(header.Box("gems").Size({280, 76}), "icons/gem", 180);
    kit::Chip(header.Box("coins").Size({280, 76}), "icons/coin", 12'345);
}

// No layout stacks these blocks: the title ends at 230, the subtitle at 282 and the note at 480,
// before the buttons at 500. A taller one means moving all that follows.
void BuildTexts(Builder ui) {
    kit::Title(ui.Box("title").Pin(Anchor::Top, {0, -130}).Size({1000, 100}), "Day 3 of 6");
    kit::Paragraph(ui.Box("subtitle").Pin(Anchor::Top, {0, -232}).Size({1000, 50}),
                   "Longest survived: <sprite=22> <color=#ffc53d>3/6</color> days");
    const Builder note =
        kit::Panel(ui.Box("note").Pin(Anchor::Top, {0, -300}).Size({1000, 180}), kit::PanelStyle::Cream);
    kit::Paragraph(note.Box("text").Stretch({36, 16, 36, 28}),
                   "Pack <sprite=1> coins and <sprite=2> gems, then <color=#b8323f>fight</color> before the "
                   "<sprite=22> clock runs out. Every <sprite=15> kill counts!",
                   kit::Surface::Cream);
}

void BuildButtons(Builder ui, kit::PopUpFrame& popUp) {
    const Builder grid = ui.Box("buttons").Pin(Anchor::Top, {0, -500}).Size({1000, 300});
    // Two columns and their gap fill the box's 1000 exactly, and two rows with theirs its 300, so
    // a fifth button would need a taller box.
    constexpr Vec2 cell{480, 140};
    auto& layout = grid.Add<GridLayout>();
    layout.cellSize = cell;
    layout.spacing = {40, 20};
    // Sized before the layout places them, so that each label is made for its button's height.
    kit::Button(grid.Box("play").Size(cell), kit::Tone::Gold, "Play");
    kit::Button(grid.Box("fight").Size(cell), kit::Tone::Green, "Fight!");
    kit::Button(grid.Box("reroll").Size(cell), kit::Tone::Blue, "Reroll <sprite=1> 15")
        .onClick.Wire(&popUp, &kit::PopUpFrame::Open);
    kit::Button(grid.Box("leave").Size(cell), kit::Tone::Red, "Leave");

    const Builder row = ui.Box("icons").Pin(Anchor::Top, {0, -820}).Size({1000, 120});
    auto& icons = row.Add<RowLayout>();
    icons.spacing = 30;
    icons.childAlignment = Anchor::Center;
    kit::IconButton(row.Box("pause").Size({120, 120}), kit::Tone::Blue, "icons/pause");
    kit::IconButton(row.Box("settings").Size({120, 120}), kit::Tone::Gold, "icons/settings");
    kit::IconButton(row.Box("ad").Size({120, 120}), kit::Tone::Green, "icons/ad");
    kit::IconButton(row.Box("close").Size({120, 120}), kit::Tone::Red, "icons/close");
    kit::Switch(row.Box("sound").Size({200, 120}), true);
    kit::Switch(row.Box("music").Size({200, 120}), false);
}

// Thirty slots, numbered row by row, step through 8 icons and 7 values of the slot's last argument
// together. As 8 and 7 share no factor, a pair would recur only after 56 slots: slot 8 gets icon 0
// with 1, slot 9 icon 1 with 2.
void BuildList(Builder ui) {
    constexpr std::array<const char*, 8> icons{"items/crossbow_icon", "items/bomb",     "items/medkit",
                                               "items/shuriken",      "items/lantern",  "items/boomerang_icon",
                                               "items/machete_icon",  "items/slingshot"};
    constexpr int rows = 5;
    constexpr int perRow = 6;
    constexpr float side = 136;
    // Five rows of 136 need at least 680 against a view of 400, so the list has something to
    // scroll.
    auto [view, content] = kit::ScrollList(ui.Box("items").Pin(Anchor::Top, {0, -965}).Size({1000, 400}));
    for (int r = 0; r < rows; ++r) {
        const Builder row = content.Box("row_" + std::to_string(r)).Size({0, side});
        auto& layout = row.Add<RowLayout>();
        layout.spacing = 22;
        layout.childAlignment = Anchor::Center;
        for (int i = 0; i < perRow; ++i) {
            const int n = r * perRow + i;
            kit::Slot(row.Box("slot_" + std::to_string(n)).Size(Vec2(side)), icons[n % icons.size()], n % 7);
        }
    }
}

// Built inactive, so it stays hidden until `Open` is called on the returned frame. Both answers
// only close it: nothing is rerolled or paid for.
kit::PopUpFrame& BuildPopUp(Builder ui) {
    auto [popUp, body] = kit::PopUp(ui.Box("pop_up").Inactive(), "Reroll the shop?", {880, 700});
    kit::Paragraph(body.Box("text").Stretch({0, 0, 0, 170}), "New items cost <sprite=1> 15. You keep what you packed.");
    const Builder buttons = body.Box("buttons").BottomBand(140);
    auto& row = buttons.Add<RowLayout>();
    row.spacing = 40;
    row.childAlignment = Anchor::Center;
    kit::Button(buttons.Box("cancel").Size({340, 130}), kit::Tone::Red, "No")
        .onClick.Wire(&popUp, &kit::PopUpFrame::Close);
    kit::Button(buttons.Box("confirm").Size({340, 130}), kit::Tone::Green, "Reroll")
        .onClick.Wire(&popUp, &kit::PopUpFrame::Close);
    return popUp;
}

// The backing overshoots the screen by 60 at the top and at each side. Its width of 120 is what it
// adds to the screen's, and its height of 1390 + 60 brings the lower edge back to
// `interfaceHeight`.
void BuildInterface(SceneBuilder& scene) {
    const Builder ui = scene.Root("canvas").Size({1, 1});
    ui.Add<Canvas>();
    // The panel's rounded lower edge is all that shows of its frame: the rest lies past the screen's edges.
    kit::Panel(ui.Box("backing")
                   .Span(Anchor::TopLeft, Anchor::TopRight, {-60, -60, -60, 0})
                   .Pivot(Anchor::Top)
                   .Size({120, interfaceHeight + 60}));
    BuildHeader(ui);
    BuildTexts(ui);
    // The pop-up is built first, so that a button can open it; it sorts above them all the same.
    BuildButtons(ui, BuildPopUp(ui));
    BuildList(ui);
}

// The orders keep the hero, at 10, in front of the ground at 0 and the scenery at 5 to 8, with
// leaves and sparkles above him at 20.
void PlaceSprite(SceneBuilder& scene, const char* name, const char* art, Vec2 at, int order, float scale = 1) {
    auto& renderer = scene.Root(name).At(at.x, at.y).Scale(scale).Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get(art);
    renderer.sortingOrder = order;
}

// The caller sets rate, life, speed and colours on the returned system. The fixed seed repeats the
// same random draws at each start, so two looks at the scene can be compared.
ParticleSystem& Particles(Builder object, const char* art) {
    auto& particles = object.Add<ParticleSystem>();
    particles.sprite = &Sprite::Get(art);
    particles.sortingOrder = 20;
    particles.Seed(7);
    return particles;
}

void BuildMoor(SceneBuilder& scene) {
    Builder camera = scene.Root("camera");
    camera.Add<Camera>();
    camera.Add<FitToArtWidth>();

    // The ground's square is taller than the moor that shows; its path runs on up under the interface.
    PlaceSprite(scene, "ground", "scenery/ground_moor", {0, 2}, 0);
    PlaceSprite(scene, "pine_left", "scenery/moor_pine", {-4.4f, 3.2f}, 5, 1.2f);
    PlaceSprite(scene, "pine_right", "scenery/moor_pine", {4.5f, 2.6f}, 6, 1.4f);
    PlaceSprite(scene, "rock", "scenery/moor_rock", {-2.6f, 0.9f}, 7);
    PlaceSprite(scene, "heather", "scenery/moor_heather", {2.9f, 0.6f}, 8);

    // The tween sets out from where the hero stands, so he must be placed at `walkFrom` for the
    // walk to span both sides evenly.
    Builder hero = scene.Root("hero").At(walkFrom, 1.6f).Scale(1.3f);
    BuildSpriteRig(hero, "actors/hero").sortingOrder = 10;
    auto& animator = hero.Add<Animator>();
    animator.controller = &HeroController();
    hero.Add<Stroll>();

    // As the hero's child, the dust moves with him and takes on his scale. It has to start by
    // itself, since nothing here calls for it to play.
    auto& steps = BuildRunningDust(hero.Child("dust").At(-0.3f, 0.05f));
    steps.playOnEnable = true;
    steps.Seed(7);

    auto& leaves = Particles(scene.Root("leaves").At(3, 5.2f), "effects/leaf");
    // Three a second, each living 3 to 4 seconds, keep about 9 to 12 leaves in the air.
    leaves.emissionRate = 3;
    leaves.lifetime = {3, 4};
    leaves.speed = {0.4f, 0.9f};
    leaves.size = {0.25f, 0.35f};
    leaves.directionDegrees = 200;
    leaves.spreadDegrees = 60;
    leaves.gravity = 0.2f;
    leaves.startColor = Color::Hex(0x5fcf65);
    leaves.endColor = Color::Hex(0x5fcf65).WithAlpha(0);

    auto& sparkles = Particles(scene.Root("sparkles").At(0, 2.6f), "effects/star");
    sparkles.emissionRate = 4;
    sparkles.lifetime = {0.8f, 1.2f};
    sparkles.speed = {0.3f, 0.8f};
    sparkles.size = {0.18f, 0.32f};
    // A sparkle shrinks to nothing as it fades from gold to clear white.
    sparkles.sizeOverLife = {1, 0};
    sparkles.startColor = Color::Hex(0xffc53d);
    sparkles.endColor = Color::Hex(0xffffff).WithAlpha(0);
    sparkles.blend = BlendMode::Additive;
}

void BuildShowcase(SceneBuilder& scene) {
    BuildMoor(scene);
    BuildInterface(scene);
}

}  // namespace

// Hands over the build function, not a finished scene, so this must run before the scene is asked
// for by name.
void DefineShowcaseScene() {
    Scenes::Define(showcaseSceneName, BuildShowcase);
}

}  // namespace rm
