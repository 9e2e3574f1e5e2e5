/*
 * Builds the canvas on which a luck plays and the animator that moves its parts. A single
 * controller serves every animator built here, with one state for loading and one for each result,
 * and events named in the animator sound the matching cues. LuckClips loads the result clips by
 * the same names as the controller, so a length read there is that of the clip played.
 */
#include "content/gameplay/casino_luck_animator.h"

#include "content/kit/kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"

namespace rm {
namespace {

/// Above the buttons and their captions.
constexpr int luckSortingOrder = 5;
constexpr float raysAlpha = 0.55f;

// Made on the first call and then reused. It is given states but no transitions, so a resolve
// state has to be asked for; LuckLoad is just where it starts.
const AnimatorController& LuckController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("LuckLoad", AnimationClip::Load("casino_luck_load"));
        built.AddState("ResolveBadLuck", AnimationClip::Load("casino_luck_bad"));
        built.AddState("ResolveMinorWin", AnimationClip::Load("casino_luck_minor"));
        built.AddState("ResolveMajorWin", AnimationClip::Load("casino_luck_major"));
        built.AddState("ResolveJackpot", AnimationClip::Load("casino_luck_jackpot"));
        built.SetDefault("LuckLoad");
        return built;
    }();
    return controller;
}

/// The luck's sound, which its clip calls for as it resolves.
void PlayCue(const char* cue) {
    // With no audio manager the luck plays on in silence.
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(&AudioCueSO::Named(cue));
}

/// A part that every clip keys; it waits unseen at scale 0.
Image& Part(Builder parent, const char* name, const char* art, Vec2 at, Vec2 size) {
    return kit::Picture(parent.Box(name).Place(Anchor::Center, at).Size(size).Scale(0), art);
}

}  // namespace

// Index 0 is bad luck and index 3 the jackpot; a changed clip name must be changed in
// LuckController too, or the lengths no longer match what plays.
std::array<const AnimationClip*, 4> LuckClips() {
    return {&AnimationClip::Load("casino_luck_bad"), &AnimationClip::Load("casino_luck_minor"),
            &AnimationClip::Load("casino_luck_major"), &AnimationClip::Load("casino_luck_jackpot")};
}

Animator& BuildCasinoLuckAnimator(Builder box) {
    Canvas& canvas = box.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = luckSortingOrder;
    canvas.SetEnabled(false);
    Part(box, "glow", "ui/glow", {0, 0}, {760, 420});
    // Soft enough that the caption still reads through them.
    Part(box, "rays", "ui/rays", {0, 0}, {520, 520}).color = Color::White().WithAlpha(raysAlpha);
    Part(box, "puff", "effects/luck_puff", {0, 10}, {320, 260});
    // At full scale the clover spans 235 to 365 right of the middle, just within the glow's half
    // width of 380.
    Part(box, "clover", "icons/clover", {300, 40}, {130, 130});
    Part(box, "sparkle_a", "ui/sparkle", {-300, 70}, {110, 110});
    Part(box, "sparkle_b", "ui/sparkle", {280, -60}, {90, 90});
    Part(box, "sparkle_c", "ui/sparkle", {-120, 110}, {80, 80});
    Animator& animator = box.Add<Animator>();
    animator.controller = &LuckController();
    animator.Events("LuckBad").Wire(&animator, [] { PlayCue("luck_bad"); });
    animator.Events("LuckWin").Wire(&animator, [] { PlayCue("luck_win"); });
    animator.Events("LuckJackpot").Wire(&animator, [] { PlayCue("luck_jackpot"); });
    // A luck needs both switches on: with the canvas alone the parts stay at scale 0, and with the
    // animator alone they move on a canvas that does not draw.
    animator.SetEnabled(false);
    return animator;
}

}  // namespace rm
