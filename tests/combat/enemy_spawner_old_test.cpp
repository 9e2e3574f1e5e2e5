/*
 * Checks that a spawner walks the points of a horde layout from the bottom up and fills a point
 * once it is no higher than the top of the screen. The fixture builds two pools from one template,
 * so plain and stronger enemies differ only in the pool that counts them. The test lowers the
 * horde object in steps and reads the spawner's index and both active counts.
 */
#include "combat/enemies/enemy_spawner_old.h"
#include "combat/enemies/enemy_killable.h"
#include "enemy_fixture.h"
#include "engine/core/random.h"
#include "foundation/channels/variables.h"

namespace rm {
namespace {

void BuildWisp(Builder root) {
    root.Add<EnemyKillable>();
}

const Template wispTemplate{"test_wisp", BuildWisp};

struct HordeValues {
    FloatVariable top{"top", 9};
    ObjectPoolBehaviourChannel<EnemyKillable> wisps{"wisps"};
    ObjectPoolBehaviourChannel<EnemyKillable> brutes{"brutes"};
    SpawnerHordeLayoutPreset horde{"horde"};
    SpawnerRegionPreset region{"region"};
};

class EnemySpawnerOldTest : public EnemyTest<HordeValues> {
protected:
    EnemySpawnerOldTest() {
        Random::Seed(5);
        MakePool("wisps", wispTemplate, wisps);
        MakePool("brutes", wispTemplate, brutes);
        // With a single layout in the region, whichever one is picked is this one.
        region.hordeLayoutPresets = {&horde};
    }
};

TEST_F(EnemySpawnerOldTest, AHordeFillsItsPointsLowestFirstAsTheyComeIntoViewWithStrongerEnemiesWhereItCan) {
    horde.SetPoints({{.point = {1, 3}, .canLevelUp = true}, {.point = {-1, 1}}, {.point = {0, 2}, .canLevelUp = true}});
    SceneObject& object = SceneObject::Create("horde");
    object.SetActive(false);
    object.SetPosition({0, 9, 0});
    auto& spawner = object.Add<EnemySpawnerOld>();
    spawner.spawnerRegionPreset = &region;
    spawner.enemyChannel = &wisps;
    spawner.topScreenHeightWorldUnit = &top;
    // Three stronger enemies are asked for, but only two points can take one.
    spawner.enemyTierPlacement = {{.channel = &brutes, .amount = 3}};
    object.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(spawner.CurrentSpawnPointIndex(), 0) << "the lowest point is still above the screen";

    // The points now lie at 9, 10 and 11, so just the lowest reaches the top at 9.
    object.SetPosition({0, 8, 0});
    RunFrames();
    ASSERT_EQ(wisps.Pool()->CountActive(), 1);
    EXPECT_EQ(Scenes::FindFirst<EnemyKillable>()->Object().Position(), Vec3(-1, 9, 0));
    // Now they lie at 7, 8 and 9. The two left both allow levelling up, so brutes fill them and
    // the wisps stay at one.
    object.SetPosition({0, 6, 0});
    RunFrames(3);
    EXPECT_EQ(spawner.CurrentSpawnPointIndex(), 3);
    EXPECT_EQ(wisps.Pool()->CountActive(), 1);
    EXPECT_EQ(brutes.Pool()->CountActive(), 2);
}

}  // namespace
}  // namespace rm
