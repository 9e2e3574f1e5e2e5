/*
 * Builds the warning banner in two layers: the outer box carries the canvas that sorts and hides
 * it, and the inner "warning" box carries the WarningUI and the animator. Both the canvas and the
 * animator start disabled. Once the clip plays, its "Siren" event sounds the alarm and its "End"
 * event tells the WarningUI that the animation is over.
 */
#include "content/gameplay/warning_banner.h"

#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "runui/hud/warning_ui.h"

namespace rm {

namespace {

/// Above the rest of the display, below the pop-ups, which sort 20 above their screen.
constexpr int bannerSortingOrder = 12;
/// The banner's middle, above the screen's centre, where the enemies come in.
constexpr float bannerRise = 380;
constexpr Vec2 plateSize{1000, 210};
constexpr Vec2 sirenSize{130, 122};
constexpr float sirenInset = 40;
constexpr Vec2 messageSize{680, 150};
constexpr float messageFontSize = 64;
constexpr float tapeHeight = 64;
/// Wider than any screen, so that its ends stay out of sight as it sweeps.
constexpr float tapeWidth = 1300;

/// Sounds the siren as the banner comes in.
void Siren() {
    // Without an audio manager the banner comes in silently rather than failing.
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(&AudioCueSO::Named("wave_siren"));
}

Ref<SceneObject> Tape(Builder banner, const char* name, float y) {
    const Builder tape = banner.Box(name).Place(Anchor::Center, {0, y}).Size({tapeWidth, tapeHeight});
    Image& image = tape.Add<Image>();
    image.sprite = &Sprite::Get("ui/warning_tape");
    // Repeats the stripes along the tape's 1300 instead of stretching one sprite over it.
    image.kind = Image::Kind::Tiled;
    image.raycastTarget = false;
    return tape.Object();
}

Text& Message(Builder plate) {
    Text& message = kit::Title(plate.Box("message").Place(Anchor::Center, {0, 8}).Size(messageSize), "");
    message.style.fontSize = messageFontSize;
    // A long message shrinks from 64 down to the label size to fit its box, and a short one never
    // grows past 64.
    message.style.autoSize = true;
    message.style.maxSize = messageFontSize;
    message.style.minSize = kit::TextSize::label;
    return message;
}

}  // namespace

WarningUI& BuildWarningBanner(Builder box) {
    box.Stretch();
    auto& canvas = box.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = bannerSortingOrder;
    canvas.SetEnabled(false);

    const Builder root = box.Box("warning").Place(Anchor::Center, {0, bannerRise}).Size({plateSize.x, plateSize.y});
    const Builder plate = root.Box("banner").Place(Anchor::Center).Size(plateSize);
    kit::Backing(plate, "ui/warning_plate");
    for (const auto& [name, x] : {std::pair{"siren_left", -1.0f}, std::pair{"siren_right", 1.0f}}) {
        // 1000 / 2 - 130 / 2 - 40 = 395, so the signs stand at -395 and 395 and their outer edges
        // keep 40 from the plate's ends.
        const float offset = x * (plateSize.x / 2 - sirenSize.x / 2 - sirenInset);
        kit::Picture(plate.Box(name).Place(Anchor::Center, {offset, 4}).Size(sirenSize), "icons/warning");
    }

    auto& warning = root.Add<WarningUI>();
    warning.canvas = &canvas;
    warning.warningDescriptionText = &Message(plate);
    // The tapes' middles lie 210 * 0.8 = 168 above and below the plate's. Half a tape is 32, so
    // its near edge is at 136, 31 clear of the plate's edge at 105.
    warning.yellowTapeRolls = {Tape(root, "tape_top", plateSize.y * 0.8f),
                               Tape(root, "tape_bottom", -plateSize.y * 0.8f)};
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("warning_banner");
    animator.SetEnabled(false);
    animator.Events("Siren").Wire(&warning, [] { Siren(); });
    // The WarningUI learns of the end from the clip alone, so a clip that replaces this one needs
    // an "End" event too.
    animator.Events("End").Wire(&warning, &WarningUI::EndAnimation);
    warning.warningAnimator = &animator;
    return warning;
}

}  // namespace rm
