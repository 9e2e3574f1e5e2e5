/*
 * Adds to the hero's root the components that move, aim, animate and voice him, and fills in the
 * links between them. The sounds are made first because the animation points to them; placement
 * and aiming follow through two helpers. The death explosion and its shake belong to no hero: they
 * are made on first use and shared by every later build. His figure must already be there, as it
 * is looked up by name.
 */
#include "content/gameplay/hero_presentation.h"

#include "combat/player/player_animation.h"
#include "combat/player/player_audio.h"
#include "combat/player/player_environment_simulator.h"
#include "combat/player/player_input_swerve.h"
#include "combat/player/player_manual_aim.h"
#include "combat/player/player_movement.h"
#include "combat/player/player_quick_run.h"
#include "combat/player/player_take_off_simulation.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/fight_effects.h"
#include "content/fight/wave_balance.h"
#include "content/gameplay/hud_balance.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/camera/shake.h"
#include "foundation/channels/variables.h"

namespace rm {

namespace {

/// Above the enemies it marks, below the floating numbers.
constexpr int reticleOrder = 150;
constexpr float reticleScale = 0.9f;
/// Where the effects rise from, in the hero's own units: his middle, and his feet for the dust.
constexpr Vec3 chest{0, 0.9f, 0};
constexpr Vec3 heels{-0.3f, 0.05f, 0};

// The animation keeps only an address, so the template is a static that outlives every hero built
// with it.
const Template& DeathExplosion() {
    static const Template explosion("hero_death_explosion", [](Builder root) { BuildHeroExplosion(root); });
    return explosion;
}

// Fills in the shake it is given and returns that same object, which lets one expression both set
// the values and initialise a static.
const Shake& Authored(Shake& shake) {
    shake.strength = {0.45f, 0.45f, 0};
    shake.vibrato = 14;
    shake.duration = 0.6f;
    return shake;
}

// The first static makes the shake and the second runs Authored on it exactly once. Later calls
// skip both and return the same object, so its values are not written again.
const Shake& DeathShake() {
    static Shake shake("hero_death_shake");
    static const Shake& authored = Authored(shake);
    return authored;
}

// The height variables are passed on by address, so they must outlive these components. The
// take-off is added after the movement because it points to it.
void AddPlacement(Builder hero, const HeroPresentationLinks& links) {
    auto& movement = hero.Add<PlayerMovement>();
    movement.rb = hero.Object().Find<Body>();
    movement.initialPositionDistanceFromTop = HudBalance::Get().heroAboveBottomEdge;
    movement.bottomScreenHeightWorldUnit = links.bottomScreenHeight;
    movement.playerPositionY = links.playerPositionY;
    hero.Add<PlayerInputSwerve>();
    hero.Add<PlayerQuickRun>();
    // The road rolls at the pace the stage's stretches come down at, so that what lies on them keeps to the ground.
    hero.Add<PlayerEnvironmentSimulator>().stageModuleSpeed = WaveBalance::Get().moduleSpeed;
    auto& takeOff = hero.Add<PlayerTakeOffSimulation>();
    takeOff.playerMovement = &movement;
    takeOff.topScreenHeightWorldUnit = links.topScreenHeight;
}

void AddAim(Builder hero, const HeroPresentationLinks& links) {
    // The aim places the reticle on its enemy every frame, wherever the hero stands.
    const Builder reticle = hero.Child("aim_reticle").Scale(reticleScale).Inactive();
    auto& marker = reticle.Add<SpriteRenderer>();
    marker.sprite = &Sprite::Get("effects/target_reticle");
    marker.sortingOrder = reticleOrder;
    auto& aim = hero.Add<PlayerManualAim>();
    aim.targetRenderer = &marker;
    aim.enemyLayer = links.enemyLayer;
    // The aim starts switched off and its reticle inactive; nothing in this build turns either on.
    aim.SetEnabled(false);
}

}  // namespace

PlayerAnimation& BuildHeroPresentation(Builder hero, const HeroPresentationLinks& links) {
    auto& audio = hero.Add<PlayerAudio>();
    audio.damageDefault = &AudioCueSO::Named("hero_hurt");
    audio.coinPickUp = &AudioCueSO::Named("coin_pickup");
    audio.deathDefault = &AudioCueSO::Named("hero_down");

    auto& animation = hero.Add<PlayerAnimation>();
    animation.playerAudio = &audio;
    animation.visualTransform = hero.Object().FindChild(figureName);
    // Only x and y of the offsets are passed on, so changing their z has no effect here.
    animation.pickupBurstShineCoin = &BuildCoinSparkle(hero.Child("coin_sparkle").At(chest.x, chest.y));
    animation.healFX = &BuildHealGlow(hero.Child("heal").At(chest.x, chest.y));
    animation.igcFX = &BuildRunCurrencyTwinkle(hero.Child("run_currency").At(chest.x, chest.y));
    animation.runningDustFX = &BuildRunningDust(hero.Child("dust").At(heels.x, heels.y));
    // The four effects above are built as children of the hero, but this one is handed over as a
    // template, so no explosion stands in the scene yet.
    animation.deathFXTemplate = &DeathExplosion();
    animation.deathShake = &DeathShake();
    animation.bossEntityType = links.bossEntityType;
    animation.eliteEntityType = links.eliteEntityType;

    AddPlacement(hero, links);
    AddAim(hero, links);
    return animation;
}

}  // namespace rm
