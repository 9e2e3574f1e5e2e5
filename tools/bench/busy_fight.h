#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "support/fight_scenes.h"

namespace rm {

class EnemyKillable;

/// A fight at full tilt: the fight and enemy scenes, a full bag and the gun, and a roster of enemies kept on the road
/// all at once, each kind sent down again as soon as the road holds fewer of it than the roster says. The hero is
/// spared so that it goes on. The benchmarks and the speed probe measure its frames.
class BusyFight {
public:
    /// Enemies of one kind.
    struct Squad {
        std::string kind;
        int count = 0;
    };

    /// The road holds `roster` at once; the enemies have the health and damage of a stage with these bases. Given the
    /// stage's `days`, the fight is readied for their battles as a run's is under the loading cover.
    BusyFight(std::vector<Squad> roster, int enemyBaseHealth, int enemyBaseDamage, Ref<StageDaysSO> days = {});
    ~BusyFight();
    BusyFight(const BusyFight&) = delete;
    BusyFight& operator=(const BusyFight&) = delete;

    /// The game's update for one frame of `seconds`, kept apart so that a profiler can count the measured frames alone.
    [[gnu::noinline]] void RunFrame(double seconds);
    /// The frame's triangles, as the window would get them.
    [[gnu::noinline]] void BuildFrame();
    const DrawList& List() const { return list; }

private:
    /// Coins lie where zombies fall until the hero's sphere gathers them, as it does after each battle.
    void SweepTheCoinsNowAndThen();
    void KeepTheRoadFull();
    void SendDown(EnemyKillable& enemy);
    void RaisePoolCaps() const;

    std::vector<Squad> roster;
    /// The wave bosses on the road, who come from no pool, by their place in the roster.
    std::vector<std::vector<Ref<EnemyKillable>>> unpooled;
    FightScenes scenes;
    RandomGenerator random{5};
    int sinceSweep = 0;
    DrawList list;
};

}  // namespace rm
