#pragma once

namespace rm {

/// The object layers of a fight, which decide who can hit whom. The hero's shots and areas meet only the enemies,
/// so a lantern's glow or a stray bolt never touches the hero, a coin or each other, and enemies do not meet one
/// another; the target finder and every area blast search the enemies' layer alone.
struct FightLayers {
    static constexpr int hero = 8;
    static constexpr int enemies = 9;
    static constexpr int heroShots = 10;

    /// Names the layers and sets which of them meet; the same every time.
    static void Apply();
};

}  // namespace rm
