#include <filesystem>
#include <string>

#include "combat/player/player_pick_up.h"
#include "content/gameplay/fight_census.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "gameplay_fixture.h"

namespace rm {
namespace {

/// The nine starting cells, each with a tier-four item of one cell: the busiest bag the first days can hold.
constexpr const char* fullBag[] = {"slingshot", "shuriken",   "tennis_ball", "firework", "bomb",
                                   "medkit",    "coin_pouch", "lantern",     "slingshot"};
constexpr int zombiesOnTheRoad = 30;
constexpr double warmUp = 12;
constexpr int pictures = 4;
constexpr double betweenPictures = 0.75;
constexpr double sweepEvery = 3;
constexpr float sweepRadius = 20;
constexpr float sweepSeconds = 0.3f;

std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// A fight at full tilt on a phone's screen: a full bag of tier-four items and the gun against a road that never
/// runs out of zombies, the hero spared so that it goes on.
class BusyFightTest : public GameplayTest, public testing::WithParamInterface<int> {
protected:
    BusyFightTest() : GameplayTest(zombieHealth, Vec2Int(1080, GetParam())) {
        int cell = 0;
        for (const char* item : fullBag) Place(item, 4, {2 + cell % 3, 1 + cell / 3}), ++cell;
        Player::instance->SetInvincible();
        Battle().Prepare();
    }

    /// Sends zombies down from the top until there are enough.
    void KeepTheRoadFull() {
        while (Enemies().Kind("zombie").pool.Pool()->CountActive() < zombiesOnTheRoad) {
            Zombie({random.Float(-3.5f, 3.5f), Enemies().topScreenHeightWorldUnit.Value() + 0.5f, 0});
        }
    }
    /// Coins lie where zombies fall until the hero's sphere gathers them, as it does after each battle.
    void SweepTheCoinsNowAndThen() {
        sinceSweep += frameSeconds;
        if (sinceSweep < sweepEvery) return;
        sinceSweep = 0;
        PlayerPickUp::context->DOExpandPickupRadius(sweepRadius, sweepSeconds).SetLoops(2, LoopType::Yoyo);
    }
    /// Frames as the game runs them, each made into triangles, which is when art is rasterised.
    void Fight(double seconds) {
        for (double t = 0; t < seconds; t += frameSeconds) {
            KeepTheRoadFull();
            SweepTheCoinsNowAndThen();
            RunFrames();
            Renderer::BuildFrame(triangles);
        }
    }

    static constexpr int zombieHealth = 60;
    RandomGenerator random{11};
    double sinceSweep = 0;
    DrawList triangles;
};

TEST_P(BusyFightTest, OnceWarmItMakesNothingAndDrawsNoNewArt) {
    Fight(warmUp);
    const FightCensus warm = FightCensus::Take();
    EXPECT_GT(Enemies().killCount.Value(), 0) << "the bag is killing zombies";
    for (int i = 1; i <= pictures; ++i) {
        Fight(betweenPictures);
        display->SavePicture(PictureOf("busy_fight_1080x" + std::to_string(GetParam()) + "_" + std::to_string(i)));
    }
    EXPECT_EQ(FightCensus::Take().madeByPool, warm.madeByPool);
    EXPECT_EQ(FightCensus::Take().rasterised, warm.rasterised);
}

INSTANTIATE_TEST_SUITE_P(Screens, BusyFightTest, testing::Values(1920, 2520));

/// Leaving a run in the middle of a fight, with shots, blasts and hand-outs in the air, in either order of scenes.
class MidFightUnloadTest : public GameplayTest, public testing::WithParamInterface<bool> {};

TEST_P(MidFightUnloadTest, TakesEverythingDownCleanly) {
    int cell = 0;
    for (const char* item : fullBag) Place(item, 4, {2 + cell % 3, 1 + cell / 3}), ++cell;
    for (int i = 0; i < zombiesOnTheRoad; ++i) Zombie({-3.5f + 0.25f * static_cast<float>(i), heroFightY + 6, 0});
    Battle().Prepare();
    RunFor(2.5);
    const bool enemiesFirst = GetParam();
    Scenes::Unload(enemiesFirst ? gameplayEnemiesSceneName : fightSceneName);
    RunFrames(3);
    Scenes::Unload(enemiesFirst ? fightSceneName : gameplayEnemiesSceneName);
    RunFrames(3);
    EXPECT_FALSE(PlayerBattleSystem::instance);
    EXPECT_TRUE(Scenes::FindAll<EnemyKillable>(Search::IncludeInactive).empty());
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, MidFightUnloadTest, testing::Bool());

}  // namespace
}  // namespace rm
