#pragma once

#include <string>
#include <vector>

namespace rm {

/// The crowd that a backpack item's figure is counted against: the enemies of a typical battle of the stages, standing
/// together in the reach of the hero's skills.
struct TypicalWave {
    /// Enemies on the field at once.
    double enemies = 0;
    /// Of them, how many stand in a square world unit of the hero's reach.
    double density = 0;
    /// World units from the hero's feet to the far end of his reach, which a shot up the field crosses.
    double length = 0;
};

/// What an item deals a typical wave over a second, at one tier, in hero attacks, shared by the cells it takes in
/// the bag: what a cell of the bag is worth to it.
struct ItemDamage {
    std::string id;
    int tier = 0;
    /// The enemies one cast hurts, and the blows it lands on them, in casts' worth of its damage.
    double targets = 0;
    double blows = 0;
    /// A cast's whole cycle: its wind-up, its effect and its cooldown.
    double seconds = 0;
    double perCell = 0;
    /// Its damage per cell over the median of the damage items at its tier.
    double overMedian = 0;
};

/// The typical wave of the shipped battles. Every enemy of a battle's wave that comes in while the first of it is
/// still walking down the hero's reach stands there with the rest; the typical wave is the median of the battles' sums.
TypicalWave ShippedWave();

/// Each damage item of the backpack at each tier against `wave`, from the numbers the fight reads through its own
/// readers and classes: its damage, the cycle of its casts (a wind-up, an effect such as a lantern's burn or a
/// boomerang's flight, and a cooldown), and what it reaches. A bullet hits the enemies it pierces, a ball the enemies
/// it bounces to, each at the share of its damage left after the hits before; a bolt, a shuriken and a blade hit every
/// enemy in a line up the reach as wide as they and a body are; a boomerang the enemies along its curve, going and
/// coming back; a rocket one; a bomb and a blast every enemy in their circle, up to the blast's cap, the one aimed at
/// in full and the rest at the mean of the fall-off over the circle; a strike every enemy in its circle up to its cap;
/// a lantern every enemy in its circle at each of its bites. No more enemies are hit than the wave holds.
std::vector<ItemDamage> ItemDamages(const TypicalWave& wave);

}  // namespace rm
