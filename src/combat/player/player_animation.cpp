/*
 * Turns what happens to the hero into poses, head sprites, particles, sounds and tweens on his
 * current character. `OnCreated` subscribes to static events of the battle system, pick-ups, idle
 * detector and shop, and `OnDestroyed` takes those subscriptions back; other callers use the
 * public methods directly. `OnStarted` fills the map of particle controllers that the effect
 * methods look up by kind. A shot arrives first as `OnAiming`, which turns the arm and puts the
 * skill at the gun's tip, then as `OnWillFire`, which adds the kick. Whatever touches the
 * character needs a loadout that holds one.
 */
#include "combat/player/player_animation.h"

#include <cmath>

#include "combat/damage/entity_type_so.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/pickups/pick_up_coin.h"
#include "combat/player/character.h"
#include "combat/player/player_audio.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_loadout.h"
#include "combat/player/player_pick_up.h"
#include "combat/skills/skill_base.h"
#include "combat/skills/skill_damage_projectile.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/wait.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "foundation/camera/player_camera.h"
#include "run/events/shop_system.h"
#include "runui/idle_detector.h"

namespace rm {

namespace {

constexpr float fullTurn = 360;
// The head looks the way the gun points, with a margin around straight up where it looks ahead.
constexpr float lookLeftFrom = 20;
constexpr float lookRightFrom = 200;
// Straight up is 0, so the look-ahead zone wraps around: from 345 through 360 to 20, 35 degrees in
// all.
constexpr float lookRightTo = 345;

bool IsProjectileSkill(SkillBase& skill) {
    return dynamic_cast<SkillDamageProjectile*>(&skill) != nullptr;
}

}  // namespace

// Negating x makes angles grow counter-clockwise from up. Direction (-1, 1) gives atan2(1, 1), 45
// degrees; (1, 1) gives -45, which the full turn lifts to 315. A zero direction gives 0, the same
// as straight up.
float PlayerAnimation::AimAngle(Vec3 direction) {
    const float degrees = glm::degrees(std::atan2(-direction.x, direction.y));
    return degrees < 0 ? degrees + fullTurn : degrees;
}

void PlayerAnimation::OnCreated() {
    PlayerPickUp::OnPickUpNonProcessable.Add(this, &PlayerAnimation::OnPickUpNonProcessable);
    IdleDetector::OnBecameIdle.Add(this, &PlayerAnimation::OnBecameIdle);
    IdleDetector::OnBecameActive.Add(this, &PlayerAnimation::OnBecameActive);
    PlayerBattleSystem::OnWillUseBagItem.Add(this, &PlayerAnimation::OnWillUseBagItem);
    PlayerBattleSystem::OnWillFire.Add(this, &PlayerAnimation::OnWillFire);
    PlayerBattleSystem::OnAiming.Add(this, &PlayerAnimation::OnAiming);
    ShopSystem::OnShopIsApproachingPlayer.Add(this, &PlayerAnimation::OnShopApproaching);
}

// The events are static and outlive this object, so a subscription added in `OnCreated` needs its
// `Remove` here.
void PlayerAnimation::OnDestroyed() {
    PlayerPickUp::OnPickUpNonProcessable.Remove(this);
    IdleDetector::OnBecameIdle.Remove(this);
    IdleDetector::OnBecameActive.Remove(this);
    PlayerBattleSystem::OnWillUseBagItem.Remove(this);
    PlayerBattleSystem::OnWillFire.Remove(this);
    PlayerBattleSystem::OnAiming.Remove(this);
    ShopSystem::OnShopIsApproachingPlayer.Remove(this);
}

void PlayerAnimation::OnStarted() {
    // Unauthored, the rig's own head is the default, so that a look never leaves him headless.
    if (!headDefault && PlayerLoadout::instance && PlayerLoadout::instance->GetCharacter()) {
        headDefault = GetCharacter().headSpriteRenderer->sprite;
    }
    // Until these have run the map is empty: effects asked for by kind do nothing, and
    // `SequentialParticles` throws.
    Register(ParticleSystemType::PICKUP_COIN, pickupBurstShineCoin);
    Register(ParticleSystemType::PROJECTILE_HEAL_ITEM, healFX);
    Register(ParticleSystemType::PROJECTILE_IGC_ITEM, igcFX);
    Register(ParticleSystemType::RUNNING_DUST, runningDustFX);
}

void PlayerAnimation::Register(ParticleSystemType type, const Ref<ParticleSystem>& particle) {
    // An effect left unauthored gets no controller, so playing its kind does nothing.
    if (particle) particleControllers[type] = std::make_unique<OneParticleController>(particle);
}

// Looked up anew at every call, so a character changed in the loadout is the one used next. Both
// the loadout and its character must exist by then.
Character& PlayerAnimation::GetCharacter() const {
    return *PlayerLoadout::instance->GetCharacter();
}

// The head follows the angle alone: 45 falls between 20 and 200 and looks left, 315 falls between
// 200 and 345 and looks right, 0 shows the default. The rotation is handed back so that `OnAiming`
// can give the skill the same one as the arm.
Quat PlayerAnimation::Aim(float angle) const {
    Character& character = GetCharacter();
    const Quat rotation = RotationZ(angle);
    character.ArmGroupTransform()->SetRotation(rotation);
    if (angle > lookLeftFrom && angle < lookRightFrom) {
        ChangeHead(headLookLeft);
    } else if (angle > lookRightFrom && angle < lookRightTo) {
        ChangeHead(headLookRight);
    } else {
        ChangeHead(headDefault);
    }
    return rotation;
}

// The name must match a state of the character's animator, so every character that can be loaded
// needs the `C00_` states played below.
void PlayerAnimation::PlayState(const char* state) const {
    GetCharacter().GetAnimator()->Play(state);
}

void PlayerAnimation::Idle() const {
    PlayState("C00_Idle");
}

void PlayerAnimation::Walking() const {
    PlayState("C00_Walking");
}

void PlayerAnimation::BattlePose() const {
    PlayState("C00_Battle");
}

void PlayerAnimation::Sleep() const {
    PlayState("C00_Sleep");
}

void PlayerAnimation::ChangeHead(const Sprite* sprite) const {
    GetCharacter().ChangeHead(sprite ? sprite : headDefault);
}

// The map keeps ownership; callers use the pointer at once and do not store it.
ParticleController* PlayerAnimation::ControllerOf(ParticleSystemType type) const {
    const auto found = particleControllers.find(type);
    return found == particleControllers.end() ? nullptr : found->second.get();
}

void PlayerAnimation::PlayParticleController(ParticleSystemType type, bool withChildren, bool forcePlay) const {
    if (ParticleController* controller = ControllerOf(type)) controller->Play(withChildren, forcePlay);
}

void PlayerAnimation::StopParticleController(ParticleSystemType type, ParticleStopBehavior behavior,
                                             bool withChildren) const {
    if (ParticleController* controller = ControllerOf(type)) controller->Stop(behavior, withChildren);
}

void PlayerAnimation::EmitParticleController(ParticleSystemType type, int amount) const {
    if (ParticleController* controller = ControllerOf(type)) controller->Emit(amount);
}

void PlayerAnimation::EnableParticleController(ParticleSystemType type) const {
    if (ParticleController* controller = ControllerOf(type)) controller->Enable();
}

void PlayerAnimation::DisableParticleController(ParticleSystemType type) const {
    if (ParticleController* controller = ControllerOf(type)) controller->Disable();
}

void PlayerAnimation::PlayRunningDust() const {
    PlayParticleController(ParticleSystemType::RUNNING_DUST, true, false);
}

void PlayerAnimation::StopRunningDust() const {
    StopParticleController(ParticleSystemType::RUNNING_DUST, ParticleStopBehavior::StopEmitting, true);
}

void PlayerAnimation::PlaySequentialParticleController(ParticleSystemType first, ParticleSystemType second,
                                                       bool firstWithChildren, bool secondWithChildren) {
    StartRoutine(SequentialParticles(first, second, firstWithChildren, secondWithChildren));
}

Routine PlayerAnimation::SequentialParticles(ParticleSystemType first, ParticleSystemType second,
                                             bool firstWithChildren, bool secondWithChildren) {
    // `at` throws for an unregistered kind, where the other effect methods would ignore it. The
    // reference stays valid across the waits as long as the map entry is not replaced or removed.
    ParticleController& leading = *particleControllers.at(first);
    leading.Play(firstWithChildren, false);
    while (leading.IsPlaying()) co_await NextFrame();
    // Reached only when the first effect has stopped playing, so one that loops forever would hold
    // this one back for good.
    PlayParticleController(second, secondWithChildren, false);
}

// Each part is optional, and a missing one does not hold up the rest. The callback comes last, so
// it already finds the hero hidden, but it does not wait for the explosion to play out.
void PlayerAnimation::PlayDeathExplosionAnimation(const std::function<void()>& callback) {
    if (PlayerCamera::Instance) PlayerCamera::Instance->Shake(deathShake);
    if (deathFXTemplate) {
        const Ref<SceneObject> explosion = deathFXTemplate->Instantiate(nullptr, Object().Position());
        // The lambda holds its own reference to the explosion rather than `this`, so it needs none
        // of the hero's fields when it runs.
        CallAfter(Seconds(deathFxLifetime), [explosion] { Destroy(explosion); });
    }
    if (playerAudio) playerAudio->PlayDeathDefault();
    if (visualTransform) visualTransform->SetActive(false);
    if (callback) callback();
}

void PlayerAnimation::PlayKillAnimation(const Ref<EntityTypeSO>& /*entity*/, const Ref<DamageTypeSO>& /*damageType*/,
                                        Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/,
                                        const std::function<void()>& callback) {
    PlayDeathExplosionAnimation(callback);
}

void PlayerAnimation::PlayDamageAnimation(const Ref<EntityTypeSO>& entity, const Ref<DamageTypeSO>& /*damageType*/,
                                          Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) const {
    if (playerAudio) playerAudio->PlayDamageDefault();
    // The check for a null `entity` matters: without it, a hit with no entity type would equal a
    // boss or elite type left unset, and he would flash.
    const bool heavyHitter = entity && (entity == bossEntityType || entity == eliteEntityType);
    if (heavyHitter) GetCharacter().BlinkVisuals()->TriggerBlink();
}

Sequence PlayerAnimation::AnimateInvincible(float duration) {
    // Each loop blinks again, so the blinks keep an even beat for as long as he is safe.
    Sequence blinking = Sequence::Create(this);
    // With a duration of 3 the interval is 0.3, so the eleven blinks start at 0, 0.3, 0.6 and so
    // on up to 3.0: ten gaps between eleven blinks. Changing `invincibleBlinks` alone would make
    // the blinking end before or after the duration.
    blinking.AppendCallback([this] { GetCharacter().BlinkVisuals()->TriggerBlink(); });
    blinking.AppendInterval(duration / 10);
    blinking.SetLoops(invincibleBlinks, LoopType::Restart);
    return blinking;
}

void PlayerAnimation::ResetState() const {
    if (!visualTransform) return;
    visualTransform->SetActive(true);
    // Clears any offset the visual root picked up, so he reappears at his parent's origin.
    visualTransform->SetLocalPosition(Vec3(0));
}

void PlayerAnimation::OnAiming(SkillBase& skill, Vec3 direction) const {
    if (!IsProjectileSkill(skill)) return;
    // The arm turns before the gun's tip is read, because the tip moves with the arm; the other
    // way round the shot would start where the gun pointed last time.
    const Quat rotation = Aim(AimAngle(direction));
    skill.Object().SetPosition(GetCharacter().GunTipTransform()->Position());
    skill.Object().SetRotation(rotation);
}

void PlayerAnimation::OnWillFire(SkillBase& skill, Vec3 direction) const {
    if (!IsProjectileSkill(skill)) return;
    SceneObject& recoil = *GetCharacter().RecoilTargetTransform();
    // A kick still swinging is finished first, or kicks would pile up and walk the gun away.
    Tweens::Complete(recoil);
    // The punch goes against the shot: firing straight up, (0, 1, 0), pushes the gun by (0, -0.2,
    // 0). A zero direction, sent when there is no target, gives no kick.
    Tween::PunchPosition(recoil, -recoilDistance * direction, recoilSeconds, 0, 1);
}

void PlayerAnimation::OnWillUseBagItem(SkillBase& skill, const Ref<KillableObject>& /*target*/) const {
    skill.Object().SetPosition(GetCharacter().ShoulderLeftTransform()->Position());
}

void PlayerAnimation::OnObjectApproaching(SceneObject& object) const {
    // Local positions are compared, so both objects must share a parent space for the angle to be
    // right. An object 2 to the right and 3 up gives about 326 degrees, and he looks right.
    Aim(AimAngle(object.LocalPosition() - Object().LocalPosition()));
}

void PlayerAnimation::OnShopApproaching(const Ref<SceneObject>& merchant) const {
    if (merchant) OnObjectApproaching(*merchant);
}

void PlayerAnimation::OnBecameIdle(int step) const {
    // The other idle steps pass without a change, and the head stays turned until
    // `OnBecameActive`.
    if (step == IdleDetector::Settings::showHeadTurningOnIdleStep) ChangeHead(headLookIdle);
}

void PlayerAnimation::OnBecameActive() const {
    ChangeHead(headDefault);
}

void PlayerAnimation::OnPickUpNonProcessable(const Ref<PickUp>& pickUp) const {
    // The event brings other kinds of pick-up too; those get neither sparkle nor sound here.
    if (!pickUp || !dynamic_cast<PickUpCoin*>(pickUp.Get())) return;
    // Every coin restarts the sparkle, however close together they come.
    PlayParticleController(ParticleSystemType::PICKUP_COIN, true, true);
    if (playerAudio) playerAudio->PlayCoinPickUp();
}

}  // namespace rm
