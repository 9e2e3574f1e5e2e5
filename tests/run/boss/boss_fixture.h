#pragma once

#include <string>
#include <vector>

#include "../../combat/combat_fixture.h"
#include "combat/damage/health_component.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/game_event.h"
#include "foundation/channels/variables.h"
#include "items/reward_system.h"
#include "run/boss/boss.h"
#include "run/boss/boss_killable.h"
#include "run/boss/move_behaviour.h"
#include "run/boss/skill_behaviour.h"
#include "run/boss/state_changer_timer.h"
#include "run/drop_container_so.h"

namespace rm {

/// What the boss fixtures share and keep past each test's sweep: the channels the boss raises, its drop container
/// and the camera's edges.
struct BossValues {
    GameEvent entered{"entered"};
    GameEvent defeated{"defeated"};
    GameEvent leftArena{"left arena"};
    DropContainerSO drops{"drops"};
    FloatVariable top{"top"};
    FloatVariable bottom{"bottom"};
};

/// A boss of two skills in a camera's view, with a state graph small enough to steer by hand: "Cast" casts skill 0
/// and then goes on to "Rest"; "Wander" wanders; the rest only show.
class BossTest : public BossValues, public CombatTest {
protected:
    static constexpr float orthographicSize = 10;
    static constexpr float frenzySeconds = 5;
    static constexpr float castSeconds = 0.5f;

    BossTest() {
        SceneObject& eye = SceneObject::Create("camera");
        // Made whole before the camera wakes, as it reads its edges' variables at once.
        eye.SetActive(false);
        eye.SetPosition({0, 0, -10});
        eye.Add<Camera>().SetOrthographicSize(orthographicSize);
        auto& camera = eye.Add<PlayerCamera>();
        camera.topScreenHeightWorldUnit = &top;
        camera.bottomScreenHeightWorldUnit = &bottom;
        eye.SetActive(true);
        hero = &SceneObject::Create("hero");
        if (!RewardSystem::HasItemDatabase()) RewardSystem::SetItemDatabase({});
        RunFrames();
    }

    static const AnimatorController& Controller() {
        static const AnimationClip still =
            AnimationClip::Parse(R"({"length": 1, "loop": true, "tracks": []})", "test", "still");
        static const AnimatorController controller = [] {
            AnimatorController built;
            for (const char* state : {"Arrive", "Full HP.Intro", "Rest", "Frenzy.Intro", "Death"}) {
                built.AddState(state, still);
            }
            built.AddState("Cast", still)
                .AddBehaviour<SkillBehaviour>(
                    SkillBehaviour::Settings{.skillID = 0, .next = RandomStateEvaluator{{{"Rest", 1}}}});
            built.AddState("Wander", still)
                .AddBehaviour<MoveBehaviour>(MoveBehaviour::Settings{
                    .area = {.moveSpeed = 2, .minMaxPosX = {-1, 1}, .minMaxPosY = {0, 0}}, .minMaxRestTime = {1, 1}});
            return built;
        }();
        return controller;
    }

    void BuildBoss(Builder root) {
        auto& animator = root.Child("figure").Add<Animator>();
        animator.controller = &Controller();
        animator.SetEnabled(false);
        auto& killable = root.Add<BossKillable>();
        killable.healthComponent = &root.Add<HealthComponent>();
        killable.coll = &root.Add<BoxCollider>();
        auto& boss = root.Add<Boss>();
        boss.killable = &killable;
        boss.healthComponent = killable.healthComponent;
        boss.stateAnimator = &animator;
        boss.timeToEnterFrenzyMode = frenzySeconds;
        boss.OnBossEnteredArena = &entered;
        boss.OnBossDefeated = &defeated;
        boss.OnBossDefeatedAnimationOver = &leftArena;
        boss.dropContainer = &drops;
        for (const char* name : {"blow", "sweep"}) {
            auto& skill = root.Child(name).Add<PlainSkill>();
            skill.castTime = castSeconds;
            boss.skills.emplace_back(&skill);
        }
        boss.Target = hero;
    }

    /// A new boss at `at`, armed with `health` and a reward of `coins` soft currency.
    Boss& MakeBoss(int health = 100, int coins = 50, Vec3 at = {0, 30, 0}) {
        AuthoredReward reward;
        reward.guaranteed.virtualCurrencies.push_back({"SC", {.min = coins, .max = coins}});
        Boss& boss = Instantiate<Boss>(&bossTemplate, nullptr, at);
        boss.SetStageConfigValues(7, health, reward);
        return boss;
    }

    /// Brings the boss down, and makes it alive as the scene does on its arrival.
    void Arrive(Boss& boss) {
        boss.EnterArena();
        RunFor(boss.timeToReachInitialPosition + 0.1);
        boss.killable->SetAlive();
    }

    void Hit(Boss& boss, float damage) {
        source.values.damage = damage;
        boss.killable->Damage(boss.Object().Position(), Vec3(0, 1, 0), source, strategy);
    }

    Ref<SceneObject> hero;
    RecordingSource& source = AddSource("gun");
    const Template bossTemplate{"test_boss", [this](Builder root) { BuildBoss(root); }};
};

}  // namespace rm
