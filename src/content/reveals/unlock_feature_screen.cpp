/*
 * Builds the unlock announcement from back to front: the tap area, the rays and glow, the icon,
 * then the texts. The screen component receives pointers to the parts that change from one feature
 * to the next, namely the icon and the name, and to the hint. An animator added last runs the
 * intro and then the idle clip, and its events call back into the screen and the audio manager.
 */
#include "content/reveals/unlock_feature_screen.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/reveals/reveal_parts.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants.h"
#include "ui/actions/action_channel_so.h"
#include "ui/announcements/unlock_feature_action_screen.h"

namespace rm {
namespace {

constexpr float iconSide = 360;
constexpr float shadeAlpha = 0.9f;

// Built on the first call and then shared by every screen made from the template. Being a static,
// it outlives the animators that hold its address.
const AnimatorController& UnlockController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        // The intro hands over to the idle clip when it reaches its end; the idle state has no
        // transition out.
        built.AddState("Intro", AnimationClip::Load("unlock_intro")).AddTransition("Idle").AtEnd();
        built.AddState("Idle", AnimationClip::Load("unlock_idle"));
        return built;
    }();
    return controller;
}

}  // namespace

void BuildUnlockFeatureScreen(Builder root, ActionChannelSO& channel) {
    root.Stretch();
    auto& screen = root.Add<UnlockFeatureActionScreen>();
    screen.canvas = &root.Add<Canvas>();
    screen.actionChannelSO = &channel;
    screen.preventHeaderButtonsInteraction = true;
    screen.iconArrivedAtTargetAudioCue = &AudioCueSO::Named("unlock_arrive");

    // Has to stay the first child built: the art and texts that follow are drawn above it and let
    // taps through.
    TapAnywhere(root, shadeAlpha).onClick.Wire(&screen, &UnlockFeatureActionScreen::OnTouchBackground);

    // Rays, glow and icon share the centre {0, 80} and shrink from 960 to 760 to 360, so each
    // shows around the next. Moving one means moving all three.
    RevealArt(root.Box("rays").Place(Anchor::Center, {0, 80}).Size(Vec2(960)), "ui/rays").color =
        kit::Palette::gold.WithAlpha(0.5f);
    RevealArt(root.Box("glow").Place(Anchor::Center, {0, 80}).Size(Vec2(760)), "ui/glow").color =
        kit::Palette::gold.WithAlpha(0.7f);
    const Builder icon = root.Box("icon").Place(Anchor::Center, {0, 80}).Size(Vec2(iconSide));
    screen.iconImage = &RevealArt(icon, "icons/unlock");
    screen.iconRect = &icon.Layout();

    // The banner and the name fade in as they grow: texts are never scaled to nothing, or they would be laid out at
    // no size at all.
    const Builder banner = root.Box("banner").Place(Anchor::Center, {0, 400}).Size({640, 150});
    // The group lets the ribbon and its text fade as one; the name's box gets its own for the same
    // reason.
    banner.Add<CanvasGroup>();
    kit::Backing(banner, "ui/ribbon");
    kit::Title(banner.Box("text").Stretch({90, 14, 90, 44}),
               Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_unlock_new"))
        .style.maxSize = kit::TextSize::heading;

    const Builder nameBox = root.Box("name").Place(Anchor::Center, {0, -230}).Size({960, 140});
    nameBox.Add<CanvasGroup>();
    // Left empty here, as the template serves any feature; the screen reaches the text through
    // featureNameText.
    Text& name = kit::Title(nameBox.Box("text").Stretch(), "");
    screen.featureNameText = &name;
    Text& hint = kit::Title(root.Box("tap_hint").Pin(Anchor::Bottom, {0, 200}).Size({900, 110}),
                            Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_action_tapcontinue"));
    hint.style.maxSize = kit::TextSize::label;
    screen.tapToContinueText = &hint;

    auto& animator = root.Add<Animator>();
    animator.controller = &UnlockController();
    screen.anim = &animator;
    // Both event names have to match those the clips raise, or the handlers do not run.
    animator.Events("ShowTapToContinue").Wire(&screen, &UnlockFeatureActionScreen::ShowTapToContinue);
    // The manager is looked up when the event fires, not while building, and a scene without one
    // plays no fanfare.
    animator.Events("Fanfare").Wire(&screen, [] {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(&AudioCueSO::Named("unlock_fanfare"));
    });
}

}  // namespace rm
