/*
 * Moves dummies in and out of hazards that stand at the origin and counts the hits they record. A
 * barrier strikes when a contact begins, while spikes strike the hero on entry and again after an
 * interval as long as he stays. Moving a dummy only takes effect once frames have run, so each
 * change of position is followed by RunFrames. The last test turns to the hazard's own body, whose
 * health is worked out from the current stage.
 */
#include "combat/hazards/barrier_hazard.h"
#include "combat/hazards/hazard_killable.h"
#include "combat/hazards/spike_hazard.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

constexpr double frame = 0.02;

class HazardTest : public CombatTest {
protected:
    TrainingDummy& Walker(const std::string& name, Vec3 position, Ref<EntityTypeSO> kind = nullptr) {
        TrainingDummy& walker = AddDummy(name, 1000, position);
        walker.entityType = kind;
        // Walkers start clear of the hazard at y = 3 or 5, or at the origin, where the two boxes
        // overlap.
        walker.Object().Add<BoxCollider>().size = Vec3(0.5f);
        return walker;
    }
    template <class H>
    H& Hazard(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.Add<BoxCollider>().size = Vec3(1);
        H& hazard = object.Add<H>();
        hazard.values.damage = 10;
        return hazard;
    }
};

TEST_F(HazardTest, ABarrierHurtsWhateverRunsIntoItOncePerContact) {
    Hazard<BarrierHazard>("barrier");
    TrainingDummy& zombie = Walker("zombie", {0, 3, 0});
    // This frame passes with the boxes apart, so the move to the origin begins a new contact.
    RunFrames(1, frame);
    zombie.Object().SetPosition(Vec3(0));
    RunFrames(20, frame);
    EXPECT_EQ(zombie.hitsTaken, std::vector<float>{10}) << "no repeat while the contact lasts";
    zombie.Object().SetPosition({0, 3, 0});
    // The frame apart ends the first contact; without it the dummy would be back before the
    // physics saw it leave, and no second hit would come.
    RunFrames(1, frame);
    zombie.Object().SetPosition(Vec3(0));
    RunFrames(1, frame);
    EXPECT_EQ(zombie.hitsTaken.size(), 2u);
}

TEST_F(HazardTest, SpikesHurtOnlyTheHeroOnEntryAndThenAtEveryInterval) {
    EntityTypeSO player{"player"};
    SpikeHazard& spikes = Hazard<SpikeHazard>("spikes");
    spikes.playerEntityType = &player;
    spikes.damageInterval = 0.5f;
    TrainingDummy& zombie = Walker("zombie", Vec3(0));  // There first: ignored, and not taken for the hero.
    TrainingDummy& hero = Walker("hero", {0, 5, 0}, &player);
    RunFrames(5, frame);
    hero.Object().SetPosition(Vec3(0));
    RunFrames(2, frame);
    EXPECT_EQ(hero.hitsTaken.size(), 1u) << "at once on entering";
    RunFrames(24, frame);
    EXPECT_EQ(hero.hitsTaken.size(), 1u) << "not before 0.5 s";
    // These bring the time since the move to 2 + 24 + 2 = 28 frames, or 0.56 s, past the interval
    // of 0.5 s.
    RunFrames(2, frame);
    EXPECT_EQ(hero.hitsTaken.size(), 2u) << "again after 0.5 s";
    EXPECT_TRUE(zombie.hitsTaken.empty());

    // Stepping out and back in hurts at once again.
    hero.Object().SetPosition({0, 5, 0});
    RunFrames(2, frame);
    hero.Object().SetPosition(Vec3(0));
    RunFrames(2, frame);
    EXPECT_EQ(hero.hitsTaken.size(), 3u);
}

TEST_F(HazardTest, AHazardBodyTakesItsHealthFromTheStageAndShrugsOffEveryHit) {
    StageSO stage{"stage"};
    stage.stageEnemyBaseHealth = 25;
    CustomVariables::StageSOVariable current{"current stage"};
    current.SetValue(&stage);
    SceneObject& object = SceneObject::Create("barrier");
    // Kept inactive until the stage, multiplier and health component are assigned, since the
    // maximum of 25 * 1.5 is computed from them.
    object.SetActive(false);
    auto& body = object.Add<HazardKillable>();
    body.coll = &object.Add<BoxCollider>();
    body.currentStageSO = &current;
    body.healthComponent = &object.Add<HealthComponent>();
    body.healthMultiplier = 1.5f;
    object.SetActive(true);
    RunFrames(1, frame);
    // 37.5 rounds to the even 38.
    EXPECT_FLOAT_EQ(body.healthComponent->Max(), 38);
    EXPECT_TRUE(body.CanTakeExtraDamage());

    RecordingSource& source = AddSource();
    // Far more than the 38 health, so a hit that counted would kill. The source hears nothing
    // either, so it cannot react as if it had landed a blow.
    source.values.damage = 1000;
    body.Damage(Vec3(0), Vec3(0), source, strategy);
    EXPECT_FLOAT_EQ(body.healthComponent->Current(), 38);
    EXPECT_EQ(body.GetState(), KillableObject::State::ALIVE);
    EXPECT_TRUE(source.heard.empty());
}

}  // namespace
}  // namespace rm
