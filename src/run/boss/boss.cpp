/*
 * Drives a boss through its fight by callbacks: the entrance tween ends in `Arrived`, which lets
 * the frenzy countdown in `OnUpdate` begin, and the health component's death event leads to `Die`.
 * `SetStageConfigValues` has to run before the death, because `DropReward` grants the reward
 * stored there.
 */
#include "run/boss/boss.h"

#include "combat/damage/health_component.h"
#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_orchestrator.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/game_event.h"
#include "run/boss/boss_killable.h"
#include "run/drop_container_so.h"

namespace rm {
namespace {

void RaiseIfSet(const Ref<GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

void Boss::OnCreated() {
    // The countdown starts full, so with a positive time `FrenzyMode` is false from the beginning,
    // even before the boss has arrived.
    currentTimeToEnterFrenzyMode = timeToEnterFrenzyMode;
    healthComponent->OnDied.Add(this, &Boss::Die);
}

void Boss::SetStageConfigValues(int baseDamage, int baseHealth, AuthoredReward reward) {
    for (const Ref<SkillBase>& skill : skills)
        UpdateDamageAndCritical(skill.Get(), static_cast<float>(baseDamage), 0, 0);
    const auto health = static_cast<float>(baseHealth);
    killable->healthComponent->Initialize(health, health);
    bossReward = std::move(reward);
}

// An orchestrator passes the same values on to each of its steps by recursion, so nested
// orchestrators are reached too. A skill of any other kind is left as it is.
void Boss::UpdateDamageAndCritical(SkillBase* skill, float damage, float criticalChance, float criticalMultiplier) {
    if (auto* damaging = dynamic_cast<SkillDamage*>(skill)) {
        damaging->SetDamage(damage);
        damaging->SetCriticalChance(criticalChance);
        damaging->SetCriticalMultiplier(criticalMultiplier);
    } else if (const auto* orchestrator = dynamic_cast<SkillOrchestrator*>(skill)) {
        orchestrator->ForEachSequenceStepSkill(
            [&](SkillBase& step) { UpdateDamageAndCritical(&step, damage, criticalChance, criticalMultiplier); });
    }
}

void Boss::EnterArena() {
    stateAnimator->SetEnabled(true);
    // A fraction of the view, measured from its middle: in a fight the camera looks further up the road.
    const Camera& camera = PlayerCamera::Instance->GetCamera();
    // The orthographic size is half the view's height. With a size of 10 and the camera at y = 0,
    // the fraction 0.8 gives 0 + 20 * (0.8 - 0.5) = 6.
    const float viewHeight = 2 * camera.OrthographicSize();
    initialPositionY = camera.Object().Position().y + viewHeight * (initialPositionViewportHeight - 0.5f);
    Tween::MoveLocalY(Object(), initialPositionY, timeToReachInitialPosition).OnComplete([this] { Arrived(); });
}

void Boss::Arrived() {
    enteredArena = true;
    stateAnimator->Play(introState);
    RaiseIfSet(OnBossEnteredArena);
}

void Boss::OnUpdate() {
    if (!enteredArena || frenzyStarted || killable->GetState() == KillableObject::State::DEAD) return;
    if (currentTimeToEnterFrenzyMode > 0) currentTimeToEnterFrenzyMode -= Time::Delta();
    // Tested again after the subtraction, so the frenzy starts in the very frame the time runs
    // out; an authored time of 0 starts it on the first update after the arrival.
    if (currentTimeToEnterFrenzyMode > 0) return;
    frenzyStarted = true;
    if (frenzyEnterFX) frenzyEnterFX->Play();
    stateAnimator->Play(frenzyIntroState);
}

void Boss::Die() {
    if (shadowFrustumCullingNotifier) shadowFrustumCullingNotifier->SetEnabled(true);
    stateAnimator->Play(deathState);
    RaiseIfSet(OnBossDefeated);
    // The reward is rolled at once. The two intervals below simply add up to the wait before the
    // flight: 1 + 1 = 2 seconds with the defaults.
    DropReward();
    Sequence leave = Sequence::Create(this);
    leave.AppendInterval(deathAnimationHangTimeBeforeDrop);
    leave.AppendInterval(deathAnimationHangTimeAfterDrop);
    leave.Append(Tween::MoveLocalY(Object(), leftArenaY, deathLeavingArenaDuration));
}

void Boss::DropReward() {
    Reward reward = bossReward.ToReward();
    auto granted = std::make_shared<RewardSystem::GrantResult>(RewardSystem::Grant(reward));
    if (!dropContainer) return;
    // Added to what the run has dropped so far, so that the end of the run pays it with the rest.
    std::shared_ptr<RewardSystem::GrantResult> earlier;
    // For the run's first drop `earlier` stays null; otherwise it is a copy, since `Merge` takes
    // shared pointers while the container holds a value.
    if (dropContainer->grantResult) earlier = std::make_shared<RewardSystem::GrantResult>(*dropContainer->grantResult);
    dropContainer->grantResult = *RewardSystem::Merge(earlier, granted);
}

void Boss::OnLeftArena() {
    CallAfter(Seconds(leftArenaDelay), [this] { RaiseIfSet(OnBossDefeatedAnimationOver); });
}

// An id outside the list throws `std::out_of_range`; a negative one becomes a huge index in the
// cast and throws as well.
SkillBase& Boss::GetSkill(int id) const {
    return *skills.at(static_cast<std::size_t>(id));
}

}  // namespace rm
