#include "run_fight_fixture.h"

namespace rm {
namespace {

constexpr double settleSeconds = 1.5;
constexpr double endScreenSeconds = 5;

/// The run's fight side as the player sees it, at both ends of the screens the game supports.
class RunFightPictures : public RunFightTest, public testing::WithParamInterface<int> {
protected:
    RunFightPictures() : RunFightTest(GetParam()) {}
};

TEST_P(RunFightPictures, FromTheStartThroughAFightAndAFallToTheEnd) {
    ToughenTheEnemies();
    SetOff();
    RunFor(settleSeconds);
    Picture("run_fight_day");
    StartTheFight();
    RunFor(settleSeconds * 2);
    Picture("run_fight_battle");
    Tap("gameplay/pause");
    RunFor(settleSeconds);
    Picture("run_fight_pause");
    Tap("panel/resume");
    StrikeTheHeroDown();
    RunFor(settleSeconds * 2);
    Picture("run_fight_revive");
    Tap("buttons/skip");
    RunFor(endScreenSeconds);
    Picture("run_fight_defeat");
}

INSTANTIATE_TEST_SUITE_P(Screens, RunFightPictures, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
