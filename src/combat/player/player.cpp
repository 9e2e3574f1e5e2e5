/*
 * Runs the hero's life: blows, hit texts, changes of health and death. `OnCreated` publishes the
 * instance that the static getters read; without one they answer DEAD or null. `OnStarted` fetches
 * the stats and fills the health, and `Damage` reads defense and dodge anew for each blow it works
 * out. A killing blow goes from `Damage` through `SetDead` to the kill animation and on to
 * `DeathRoutine`, which raises the closing events in order and stops scaled time last.
 */
#include "combat/player/player.h"

#include <algorithm>

#include "combat/damage/health_component.h"
#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_shield.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/routine/wait.h"
#include "engine/time/time.h"
#include "foundation/localization/string_localizer.h"
#include "run/run_session_manager.h"
#include "runui/hud/combat_text.h"
#include "stats/stat_container_so.h"

namespace rm {

namespace {
constexpr Color hurtColor{1, 0, 0, 1};
}  // namespace

KillableObject::State Player::GetState() {
    return instance ? instance->KillableObject::GetState() : State::DEAD;
}

Ref<SceneObject> Player::GetTransform() {
    return instance ? Ref<SceneObject>(&instance->Object()) : nullptr;
}

Ref<KillableObject> Player::GetKillableObject() {
    return instance;
}

Ref<IDamageResponsible> Player::GetResponsibleForKilling() {
    return instance ? instance->DamageResponsible() : nullptr;
}

void Player::SetAlive() {
    SetCollisions(true);
    KillableObject::SetAlive();
}

void Player::SetDead() {
    SetCollisions(false);
    RunSessionManager::Context = "Player Died";
    KillableObject::SetDead();
}

void Player::Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                    const IDamageStrategy& damageStrategy) {
    const State state = KillableObject::GetState();
    if (state == State::DEAD) return;
    // A source that ignores invincibility still gets through here, but nothing gets past the check
    // for a dead hero.
    if (state == State::INVINCIBLE && !source.IgnoreInvincibility()) return;
    // Recorded before the outcome is known, so the source of a shielded or dodged blow is noted
    // too.
    SetDamageResponsible(source);

    bool dodged = false;
    if (!IsShielded(source)) {
        // Refreshed before `Calculate`, which is handed this player, so a stat changed during the
        // run counts from the next blow.
        defense = defenseStat->CurrentValue();
        dodgeChance = dodgeStat->CurrentValue();
        const DamageOutcome outcome = damageStrategy.Calculate(source, *this);
        dodged = outcome.isDodged;
        ShowHitText(outcome);
        if (!dodged) {
            healthComponent->Decrease(outcome.damage, true);
            // Raised after the health has dropped, so listeners find the new value.
            RaiseIfSet(OnDamaged);
            source.OnDamageTarget(*this);
        }
    }

    if (healthComponent->IsDead()) {
        // Comes before the killer is told, so that `OnKilledTarget` finds the colliders off and
        // the run context set.
        SetDead();
        if (DamageResponsible()) DamageResponsible()->OnKilledTarget(*this);
        PlayKillAnimation(collisionPoint, hitDirection);
    } else if (!dodged) {
        // A shielded blow arrives here as well, since `dodged` stays false: it costs no health and
        // shows no text, yet plays the damage animation. Only a dodge skips it.
        PlayDamageAnimation(collisionPoint, hitDirection);
    }
}

void Player::PlayKillAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {
    // The death presentation ends at once, so the routine starts in the frame of the kill.
    if (!playerAnim) {
        // Without an animation component the routine starts directly, so the events of the death
        // still come.
        StartRoutine(DeathRoutine());
        return;
    }
    playerAnim->PlayDeathExplosionAnimation([this] { StartRoutine(DeathRoutine()); });
}

void Player::PlayDamageAnimation(Vec3 collisionPoint, Vec3 hitDirection) {
    if (!playerAnim) return;
    const Ref<IDamageResponsible>& source = DamageResponsible();
    // The source may be absent, in which case both types go in as null.
    playerAnim->PlayDamageAnimation(source ? source->EntityType() : nullptr, source ? source->DamageType() : nullptr,
                                    collisionPoint, hitDirection);
}

void Player::ShowHitText(const DamageOutcome& outcome) {
    if (!combatTextPoolChannel || !combatTextPoolChannel->Pool()) return;
    CombatText& text = *combatTextPoolChannel->Pool()->Get();
    const float x = Random::Float(hitTextX.min, hitTextX.max);
    const float y = Random::Float(hitTextY.min, hitTextY.max);
    // The random offset spreads the texts of quick successive hits, so they don't all cover one
    // another.
    text.SetPosition(Object().Position() + Vec3(x, y, 0));
    if (outcome.isDodged) {
        // Looked up at the first dodge, once the texts are surely loaded.
        if (dodgeString.empty())
            StringLocalizer::GetLocalizedString("System", "sys_battle_dodge", nullptr, dodgeString);
        text.SetText(dodgeString).AnimatePlayer(CombatText::DODGE_COLOR);
    } else {
        text.SetText("-{0}", outcome.damage).AnimatePlayer(hurtColor);
    }
}

void Player::OnCreated() {
    instance = this;
    // Enemies' blows, near and from afar, fall on whoever is the hero.
    EnemyAttack::hero = this;
    EnemyKillable::OnEnemyKilled.Add(this, &Player::OnEnemyKilled);
    Initialize(State::ALIVE);
}

void Player::OnStarted() {
    healthStat = &playerStatContainer->GetStatByType(healthType);
    defenseStat = &playerStatContainer->GetStatByType(defenseType);
    dodgeStat = &playerStatContainer->GetStatByType(dodgeType);
    lifeStealStat = &playerStatContainer->GetStatByType(lifeStealStatType);
    healthStat->onCurrentValueModified.Add(this, &Player::OnHealthStatChanged);
    const float health = healthStat->CurrentValue();
    // The first argument is rounded to whole points and the second keeps its fraction: 99.6 gives
    // 100 and 99.6.
    healthComponent->Initialize(static_cast<float>(RoundToInt(health)), health);
    canTakeExtraDamage = false;
}

void Player::OnHealthStatChanged(float oldValue, float newValue) const {
    // Only the difference is passed on: from 100 to 120 the maximum grows by 20, from 120 to 90 it
    // shrinks by 30.
    if (oldValue <= newValue) {
        healthComponent->IncreaseMaxHealth(newValue - oldValue);
    } else {
        healthComponent->DecreaseMaxHealth(oldValue - newValue);
    }
}

void Player::OnEnemyKilled(const Ref<KillableObject>& /*enemy*/) const {
    // Kills are listened for from `OnCreated`, but the stat is fetched in `OnStarted`; a kill in
    // between heals nothing.
    if (!lifeStealStat) return;
    const float lifeSteal = lifeStealStat->CurrentValue();
    if (lifeSteal <= 0) return;
    // Any positive life steal heals at least 1 point: with a maximum of 50, 0.1 heals 5, and 0.001
    // rounds to 0 but still heals 1.
    healthComponent->Increase(static_cast<float>(std::max(RoundToInt(MaxHealth() * lifeSteal), 1)));
}

bool Player::IsShielded(const IDamageResponsible& source) const {
    return playerShield && playerShield->IsProtected() && !source.IgnoreShield();
}

void Player::SetCollisions(bool on) const {
    // Inactive children are included, so a part that is hidden now has the right collider state
    // when it shows again.
    for (const Ref<Collider>& collider : Object().FindAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(on);
    }
}

Routine Player::DeathRoutine() {
    // In both pairs of events the player's own listeners hear first, then whoever dealt the blow.
    RaiseIfSet(OnKilledAnimationOver);
    if (DamageResponsible()) DamageResponsible()->OnKilledTargetAnimationOver(*this);
    if (killedAnimationMarginTimeOverSeconds > 0) {
        co_await Seconds(killedAnimationMarginTimeOverSeconds);
    } else {
        // Even with no margin set, a frame passes between the two pairs of events.
        co_await NextFrame();
    }
    RaiseIfSet(OnKilledAnimationMarginTimeOver);
    if (DamageResponsible()) DamageResponsible()->OnKilledTargetAnimationMarginTimeOver(*this);
    // Left to the end, so the margin has run out and the last listeners have been called before
    // scaled time stands still.
    Time::SetScale(0);
}

}  // namespace rm
