#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "combat/player/particle_controller.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace rm {

class Character;
class DamageTypeSO;
class EntityTypeSO;
class KillableObject;
class ParticleSystem;
class PickUp;
class PlayerAudio;
class Shake;
class SkillBase;
class Sprite;
class Template;

/// How the hero looks and sounds as things happen to him: the state his character plays, where his gun arm points
/// and which way his head looks, the gun's kick, the sparkles of coins, heals and run currency, the dust as he
/// runs, the hit sound and flash, his death and the blink while he cannot be hurt.
///
/// It hears collected coins, the idle hint's steps, the merchant walking up and the battle system's aiming, firing
/// and item use by itself. A prop coming down the road reaches it through `OnObjectApproaching`, which the scene
/// calls; the hero, the revive and the run's modifiers call the rest.
class PlayerAnimation final : public Component {
public:
    enum class ParticleSystemType : std::int32_t {
        PICKUP_COIN = 2,
        PROJECTILE_HEAL_ITEM = 3,
        PROJECTILE_IGC_ITEM = 4,
        RUNNING_DUST = 5,
    };

    /// The gun's kick, against the shot, in world units.
    static constexpr float recoilDistance = 0.2f;
    static constexpr float recoilSeconds = 0.1f;
    /// The death effect is gone long after it has played out.
    static constexpr float deathFxLifetime = 15;
    static constexpr int invincibleBlinks = 11;

    Ref<PlayerAudio> playerAudio;
    /// The hero's visible root: hidden from his death until `ResetState`.
    Ref<SceneObject> visualTransform;
    Ref<ParticleSystem> pickupBurstShineCoin;
    Ref<ParticleSystem> healFX;
    Ref<ParticleSystem> igcFX;
    Ref<ParticleSystem> runningDustFX;
    const Template* deathFXTemplate = nullptr;
    const Shake* deathShake = nullptr;
    const Sprite* headDefault = nullptr;
    const Sprite* headLookLeft = nullptr;
    const Sprite* headLookRight = nullptr;
    const Sprite* headLookIdle = nullptr;
    /// Hits from these make him flash.
    Ref<EntityTypeSO> bossEntityType;
    Ref<EntityTypeSO> eliteEntityType;

    /// The counter-clockwise angle in degrees, from 0 to 360, that turns straight up onto `direction`: up 0, left
    /// 90, down 180, right 270.
    static float AimAngle(Vec3 direction);

    /// Turns the gun arm to `angle` and the head the way it points; answers the arm's rotation.
    Quat Aim(float angle) const;
    void ResetAim() const { Aim(0); }

    void Idle() const;
    void Walking() const;
    void BattlePose() const;
    void Sleep() const;
    /// An unauthored look shows the default head.
    void ChangeHead(const Sprite* sprite) const;

    // Effects by kind; a kind without a controller is ignored.

    void PlayParticleController(ParticleSystemType type, bool withChildren, bool forcePlay) const;
    void StopParticleController(ParticleSystemType type, ParticleStopBehavior behavior, bool withChildren) const;
    void EmitParticleController(ParticleSystemType type, int amount) const;
    void EnableParticleController(ParticleSystemType type) const;
    void DisableParticleController(ParticleSystemType type) const;
    void PlayRunningDust() const;
    /// The dust stops rising and what is up fades out.
    void StopRunningDust() const;
    /// Plays `second` once `first` has played out. Throws when `first` has no controller.
    void PlaySequentialParticleController(ParticleSystemType first, ParticleSystemType second, bool firstWithChildren,
                                          bool secondWithChildren);

    /// Shake, explosion, death sound, and the hero gone from sight; then `callback`, at once.
    void PlayDeathExplosionAnimation(const std::function<void()>& callback);
    /// What kind of blow killed him does not change how he dies.
    void PlayKillAnimation(const Ref<EntityTypeSO>& entity, const Ref<DamageTypeSO>& damageType, Vec3 collisionPoint,
                           Vec3 hitDirection, const std::function<void()>& callback);
    void PlayDamageAnimation(const Ref<EntityTypeSO>& entity, const Ref<DamageTypeSO>& damageType, Vec3 collisionPoint,
                             Vec3 hitDirection) const;
    /// Eleven blinks, a tenth of `duration` apart; the caller may add a completion to the answered sequence.
    Sequence AnimateInvincible(float duration);
    /// Back in sight, where he stands.
    void ResetState() const;

    // What it does as things happen; the battle system's events reach the first three by themselves.

    /// Before each shot, with its direction: a projectile skill turns the arm and fires from the gun's tip.
    void OnAiming(SkillBase& skill, Vec3 direction) const;
    /// As a projectile skill fires: the gun kicks back against the shot.
    void OnWillFire(SkillBase& skill, Vec3 direction) const;
    /// An item skill is thrown from the left shoulder.
    void OnWillUseBagItem(SkillBase& skill, const Ref<KillableObject>& target) const;
    /// The merchant or an expedition's prop coming down the road: he turns to look at it.
    void OnObjectApproaching(SceneObject& object) const;
    /// At the idle hint's head step he turns his head to the player, until the player acts.
    void OnBecameIdle(int step) const;
    void OnBecameActive() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    Character& GetCharacter() const;
    void PlayState(const char* state) const;
    void OnPickUpNonProcessable(const Ref<PickUp>& pickUp) const;
    void OnShopApproaching(const Ref<SceneObject>& merchant) const;
    ParticleController* ControllerOf(ParticleSystemType type) const;
    void Register(ParticleSystemType type, const Ref<ParticleSystem>& particle);
    Routine SequentialParticles(ParticleSystemType first, ParticleSystemType second, bool firstWithChildren,
                                bool secondWithChildren);

    std::map<ParticleSystemType, std::unique_ptr<ParticleController>> particleControllers;
};

}  // namespace rm
