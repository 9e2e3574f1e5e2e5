/*
 * Builds the expedition event's template and loads its configurations. The event's root carries
 * the system, and two children carry its ways, outcome and scavenge. A third child holds the
 * container that the scavenge shows, with its opening animation and label. The template and the
 * data are each made once, on the first call, and shared from then on.
 */
#include "content/gameplay/expedition_event.h"

#include "content/fight/enemy_templates.h"
#include "content/shared_assets.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/json_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/constants.h"
#include "run/expedition/expedition_file.h"
#include "run/expedition/expedition_outcome_sub_system.h"
#include "run/expedition/expedition_scavenge_sub_system.h"
#include "run/expedition/expedition_system.h"

namespace rm {
namespace {

/// Above the road and its scenery, below the hero.
constexpr int propOrder = 40;
constexpr float successTextAbove = 1.4f;
constexpr float successTextSize = 0.42f;

// Built on first use and shared by every container's animator, so the clips are loaded once.
const AnimatorController& ContainerController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Idle", AnimationClip::Load("expedition_container_idle"));
        built.AddState("ExpeditionContainerOpenL", AnimationClip::Load("expedition_container_open_l"));
        built.AddState("ExpeditionContainerOpenR", AnimationClip::Load("expedition_container_open_r"));
        return built;
    }();
    return controller;
}

SpriteRenderer& Art(Builder object, const char* art, int order) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get(art);
    renderer.sortingOrder = order;
    return renderer;
}

// Makes the container and hands the scavenge pointers to its parts. The prop starts inactive, so
// nothing of it shows until it is switched on.
void BuildScavenge(Builder root, ExpeditionScavengeSubSystem& scavenge) {
    const Builder prop = root.Child("prop").Inactive();
    scavenge.propSpriteRenderer = &Art(prop, "props/crate", propOrder);

    const Builder opening = prop.Child("opening");
    // Sorted around the crate at 40: the glow behind at 39, the loot in front at 41 and the label
    // over them at 42. Glow and loot start at scale 0, so they stay unseen until something scales
    // them up.
    Art(opening.Child("glow").Scale(0), "ui/glow", propOrder - 1);
    Art(opening.Child("loot").Scale(0), "ui/sparkle", propOrder + 1);
    auto& animator = opening.Add<Animator>();
    animator.controller = &ContainerController();
    // Off as built, so that the opening does not run by itself as soon as the prop is shown.
    animator.SetEnabled(false);
    // The clips report their end by this event name, which must match the one in the clips or the
    // scavenge is never told.
    animator.Events("ContainerAnimationComplete")
        .Wire(&scavenge, &ExpeditionScavengeSubSystem::ContainerAnimationComplete);
    scavenge.propSuccessItemAnimator = &animator;

    auto& label = prop.Child("found").At(0, successTextAbove).Add<WorldText>();
    label.style.fontSize = successTextSize;
    label.style.weight = FontWeight::Black;
    // The outline follows the text's size: 0.42 * 0.12 is about 0.05.
    label.style.outlineWidth = successTextSize * 0.12f;
    label.sortingOrder = propOrder + 2;
    // Transparent until something raises the alpha; the text itself is already in place.
    label.color.a = 0;
    label.SetText(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_scavenge_success"));
    scavenge.propScanSuccessText = &label;

    scavenge.propScanAudioCueSO = &AudioCueSO::Named("scavenge_scan");
    scavenge.currentStageSO = &Assets().currentStage;
    scavenge.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    scavenge.playerPositionY = &Enemies().playerPositionY;
}

}  // namespace

const Template& ExpeditionEventTemplate() {
    static const Template expedition("expedition", [](Builder root) {
        auto& event = root.Add<ExpeditionSystem>();
        event.icon = &Sprite::Get("icons/compass");
        auto& outcome = root.Child("outcome").Add<ExpeditionOutcomeSubSystem>();
        outcome.advanceButtonLuckLoad = true;
        auto& scavenge = root.Child("scavenge").Add<ExpeditionScavengeSubSystem>();
        scavenge.advanceButtonDotsAnimation = true;
        BuildScavenge(root.Child("scavenge_stage"), scavenge);
        // In the order the expedition file's ways name them.
        static_assert(ExpeditionFile::ways[0] == "outcome" && ExpeditionFile::ways[1] == "scavenge");
        // The order carries meaning: index 0 is the outcome and index 1 the scavenge, as in the
        // file's list of ways. The assertion above stops the build if that list is reordered
        // without this one.
        event.stageSystemExpeditionSubSystems = {&outcome, &scavenge};
    });
    return expedition;
}

const ExpeditionFile& ShippedExpeditions() {
    static const ExpeditionFile expeditions(JsonNode::Load(ExpeditionFile::file));
    return expeditions;
}

}  // namespace rm
