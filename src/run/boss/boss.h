#pragma once

#include <vector>

#include "combat/skills/i_skill_caster.h"
#include "engine/scene/component.h"
#include "items/authored_reward.h"

namespace rm {

class Animator;
class BossKillable;
class DropContainerSO;
class GameEvent;
class HealthComponent;
class ParticleSystem;
class SkillBase;

/// The boss of a boss fight, on the root of its object. The boss-fight event makes it above the screen, arms it with
/// `SetStageConfigValues` and calls `EnterArena`: it then glides down to its place and plays "Full HP.Intro", from
/// where the state behaviours of its animator move it about and cast its skills. `timeToEnterFrenzyMode` seconds
/// after it arrived it plays "Frenzy.Intro", once. When its health runs out it plays "Death", rolls its reward into
/// the run's drop container, which the end of the run pays, and flies off upwards; the end of the "Death" clip calls
/// `OnLeftArena`.
class Boss final : public Component, public ISkillCaster {
public:
    static constexpr std::string_view introState = "Full HP.Intro";
    static constexpr std::string_view frenzyIntroState = "Frenzy.Intro";
    static constexpr std::string_view deathState = "Death";
    /// Local height it flies off to when beaten, well above any screen.
    static constexpr float leftArenaY = 25;
    /// After the leaving clip's end, before the fight is over.
    static constexpr float leftArenaDelay = 0.35f;

    Ref<BossKillable> killable;
    Ref<HealthComponent> healthComponent;
    /// Switched on at death, so the shadow tells when it is out of sight; optional.
    Ref<Component> shadowFrustumCullingNotifier;
    float timeToReachInitialPosition = 2;
    /// Where it settles, as a fraction of the view's height from its bottom.
    float initialPositionViewportHeight = 0.8f;
    float deathAnimationHangTimeBeforeDrop = 1;
    float deathAnimationHangTimeAfterDrop = 1;
    float deathLeavingArenaDuration = 1;
    float timeToEnterFrenzyMode = 15;
    Ref<ParticleSystem> frenzyEnterFX;
    /// Addressed by index from its skill states.
    std::vector<Ref<SkillBase>> skills;
    Ref<GameEvent> OnBossEnteredArena;
    Ref<GameEvent> OnBossDefeated;
    Ref<GameEvent> OnBossDefeatedAnimationOver;
    /// What its skills aim at: the hero.
    Ref<SceneObject> Target;
    Ref<Animator> stateAnimator;
    /// Where the reward goes; without one the reward is rolled for nobody.
    Ref<DropContainerSO> dropContainer;

    const Ref<BossKillable>& Killable() const { return killable; }
    float TimeToEnterFrenzyMode() const { return timeToEnterFrenzyMode; }
    float CurrentTimeToEnterFrenzyMode() const { return currentTimeToEnterFrenzyMode; }
    bool FrenzyMode() const { return currentTimeToEnterFrenzyMode <= 0; }
    bool EnteredArena() const { return enteredArena; }
    /// The settled local height; known once `EnterArena` has been called.
    float InitialPositionY() const { return initialPositionY; }

    /// Every skill deals `baseDamage` as it stands, the health is full at `baseHealth`, and `reward` is kept for the
    /// death.
    void SetStageConfigValues(int baseDamage, int baseHealth, AuthoredReward reward);
    void EnterArena();
    /// Wired to the end of the "Death" clip.
    void OnLeftArena();
    SkillBase& GetSkill(int id) const;
    void SetTarget(Ref<SceneObject> target) { Target = target; }

    SceneObject& Transform() const override { return Object(); }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void Arrived();
    void Die();
    void DropReward();

    /// Damage exactly as given, without the skill's own share: a boss's skills all hit as hard as its stage says.
    static void UpdateDamageAndCritical(SkillBase* skill, float damage, float criticalChance, float criticalMultiplier);

    float initialPositionY = 0;
    float currentTimeToEnterFrenzyMode = 0;
    bool enteredArena = false;
    bool frenzyStarted = false;
    AuthoredReward bossReward;
};

}  // namespace rm
