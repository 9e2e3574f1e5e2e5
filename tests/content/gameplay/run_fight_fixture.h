#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/scripted_ads.h"
#include "support/offscreen_display.h"
#include "support/player_test.h"

namespace rm {

class AdManager;
class StageCatalogue;

/// The real gameplay scene with its enemy scene, on a player who has played a stage before and ads that answer,
/// playing a stage of one day whose Evening fight is the run's last event. The player's part goes through real
/// hit-testing; the ways out of the run are written down instead of taken.
class RunFightTest : public PlayerTest {
protected:
    /// With a window of 1080 by `height` pixels.
    explicit RunFightTest(int height = 1920);
    ~RunFightTest() override;

    /// Loads the run and taps to set off.
    void SetOff();
    /// Before setting off: the stage's enemies outlast anything the test does in the fight.
    void ToughenTheEnemies() const;
    /// Presses on through the day until the fight's go button can be tapped, and taps it.
    void StartTheFight();
    /// A blow no hero survives, from an enemy of the road.
    void StrikeTheHeroDown();
    /// The same blow to every enemy on the field.
    void StrikeTheEnemiesDown();
    /// The enemies alive on the field.
    static int EnemiesOnTheField();

    /// Taps the centre of the object whose path ends in `path` once it can be tapped, through real hit-testing,
    /// then runs a frame; fails when it never can.
    void Tap(const std::string& path);
    bool Tappable(const std::string& path) const;
    SceneObject& Find(const std::string& path) const;
    bool Showing(const std::string& path) const;
    /// Runs the game until `done`, at most a minute of game time; false when it never came.
    template <class Done>
    bool RunUntil(Done done) {
        for (int frame = 0; frame < maxWaitSeconds / frameSeconds; ++frame) {
            if (done()) return true;
            RunFrames();
        }
        return done();
    }
    /// Saves the frame under build/<preset>/screens/, named with the window's height.
    void Picture(const std::string& name) const;

    static constexpr double maxWaitSeconds = 60;

    const int height;
    ScriptedAds& ads;
    OffscreenDisplay display;
    std::unique_ptr<StageCatalogue> stages;
    std::vector<std::string> exits;

private:
    Ref<AdManager> adManager;
};

}  // namespace rm
