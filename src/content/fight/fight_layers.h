#pragma once

namespace rm {

/// The object layers of a fight, which decide who can hit whom. The hero's shots and areas meet only the enemies,
/// so a lantern's glow or a stray bolt never touches the hero, a coin or each other, and enemies do not meet one
/// another; the target finder and every area blast search the enemies' layer alone. The road's hazards and the
/// missiles meet the hero and the enemies but never the hero's shots, the enemies' shots meet only the hero, and the
/// hero's body meets the hazards on a layer of its own, so that his running into a missile sets it off.
struct FightLayers {
    static constexpr int hero = 8;
    static constexpr int enemies = 9;
    static constexpr int heroShots = 10;
    static constexpr int hazards = 11;
    static constexpr int enemyShots = 12;
    static constexpr int heroContact = 13;

    /// Names the layers and sets which of them meet; the same every time.
    static void Apply();
};

}  // namespace rm
