/*
 * Runs a turret whose shots come from an orchestrator cycling through two steps, and checks when
 * its visual shows, which pooled emitter its sound takes and when a stop is honoured. The steps
 * begin deactivated; a test wakes one by clearing its flag, then lets time run and inspects the
 * orchestrator and the audio pool.
 */
#include "combat/player/turret.h"

#include <algorithm>

#include "combat/skills/skill_orchestrator.h"
#include "combat_fixture.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/sound_emitter.h"
#include "support/audio_player_test.h"

namespace rm {
namespace {

constexpr float cooldown = 0.5f;

/// A turret of two quiet steps firing every half second, beside an audio player with two emitters.
class TurretTest : public AudioPlayerTestBase {
protected:
    TurretTest() : AudioPlayerTestBase(2) {
        cue._audioClipGroup.audioClips = {shot};
        SceneObject& root = SceneObject::Create("turret");
        // Kept inactive until its references are filled in, so that nothing on it wakes half
        // wired.
        root.SetActive(false);
        orchestrator = &root.Add<SkillOrchestrator>();
        orchestrator->cooldown = cooldown;
        orchestrator->autoRecast = true;
        for (int i = 0; i < 2; ++i) {
            auto& step = SceneObject::Create("step", root).Add<PlainSkill>();
            orchestrator->skillSequenceSteps.push_back({.skill = &step, .deactivated = true});
        }
        turret = &root.Add<Turret>();
        turret->mainSkillOrchestrator = orchestrator;
        turret->bulletAudioCueSO = &cue;
        turret->visual = &SceneObject::Create("visual", root);
        root.SetActive(true);
    }
    // Runs before the clip and cue members are destroyed, so no emitter is left playing them.
    ~TurretTest() override { StopAudio(); }

    int EmittersInUse() const {
        return static_cast<int>(std::ranges::count_if(pool->pool, [](const auto& e) { return e->IsInUse(); }));
    }

    AudioClip shot{"shot", Beep(0.05f)};
    AudioCueSO cue{"turret shot"};
    Ref<SkillOrchestrator> orchestrator;
    Ref<Turret> turret;
};

TEST_F(TurretTest, StaysHiddenAndSilentUntilAPatternWakesAStep) {
    turret->StartShooting();
    RunFor(2);
    EXPECT_TRUE(orchestrator->SkillCaster()) << "cycling all the same";
    EXPECT_FALSE(turret->visual->IsActiveSelf());
    EXPECT_EQ(EmittersInUse(), 0);

    orchestrator->GetSequenceStepAtIndex(1).deactivated = false;
    // Several cooldowns pass, so a turret taking a new emitter for each shot would have used both.
    RunFor(2);
    EXPECT_TRUE(turret->visual->IsActiveSelf());
    EXPECT_EQ(EmittersInUse(), 1) << "every shot rings on the one emitter it keeps";
    EXPECT_TRUE(std::ranges::any_of(pool->pool, [](const auto& e) { return e->LockedUntilPoolReset; }));
}

TEST_F(TurretTest, WithNoEmitterFreeAShotIsSilentAndTheNextOneAsksAgain) {
    // A locked emitter counts as taken, so this empties the pool without playing anything.
    for (const Ref<SoundEmitter>& emitter : pool->pool) emitter->LockedUntilPoolReset = true;
    orchestrator->GetSequenceStepAtIndex(0).deactivated = false;
    turret->StartShooting();
    RunFor(cooldown);
    EXPECT_FALSE(std::ranges::any_of(pool->pool, [](const auto& e) { return e->IsPlaying(); }));

    pool->pool[1]->LockedUntilPoolReset = false;
    RunFor(cooldown * 3);
    EXPECT_TRUE(pool->pool[1]->LockedUntilPoolReset) << "taken by the turret's next shot";
}

TEST_F(TurretTest, StopsWithoutCooldownButNeverMidCast) {
    orchestrator->GetSequenceStepAtIndex(0).deactivated = false;
    orchestrator->castTime = 1;
    turret->StartShooting();
    RunFrames();
    turret->StopShooting();
    EXPECT_TRUE(orchestrator->IsCasting()) << "refused while casting";

    // Outlasts the one-second cast, so the next stop no longer meets that cast in progress.
    RunFor(1.5);
    turret->StopShooting();
    RunFrames();
    EXPECT_TRUE(orchestrator->IsReadyToCast());
    // Longer than a cast plus a cooldown (1 + 0.5 s), so a cycle still running would have cast
    // again.
    RunFor(2);
    EXPECT_TRUE(orchestrator->IsReadyToCast()) << "the cycle stopped";
}

}  // namespace
}  // namespace rm
