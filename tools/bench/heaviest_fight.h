#pragma once

#include <string>
#include <vector>

#include "busy_fight.h"

namespace rm {

/// The heaviest fight the game ships, chosen from the data: of the battles the last stage's days name, the one that
/// sends the most enemies, the later one on a tie, with the stage's enemy health and damage.
struct HeaviestFight {
    std::string battle;
    std::vector<BusyFight::Squad> roster;
    int enemyBaseHealth = 0;
    int enemyBaseDamage = 0;
    /// The last stage's days, for whose battles the fight is readied.
    Ref<StageDaysSO> days;

    static HeaviestFight FromShippedData();
};

/// Plays that fight with its whole roster on the road at once in the game's window, after one frame drawn before it
/// as the loading cover would hide it, and tells on standard output: the 99th percentile of a frame's update and
/// triangle building once the pools are warm; the longest such frame over the whole fight, which frame it was, how
/// much of it was the update, and how many frames took over 8 ms; the longest whole frame with its hand-over to the
/// window; the most batches and triangles of a frame; and the memory held during the fight. Told to, it also tells
/// each frame's times and the pictures it rasterised, a line a frame, to find what a long frame spent.
int MeasureHeaviestFight(bool tellEachFrame = false);

}  // namespace rm
