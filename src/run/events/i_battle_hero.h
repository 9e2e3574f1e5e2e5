#pragma once

namespace rm {

/// What the battle asks of the hero and the road around its chest: run to it on a faster clock, stop there with the
/// road, stand, and walk on with the road after the victory.
class IBattleHero {
public:
    virtual ~IBattleHero() = default;

    /// The game runs at `timeScale` until `StopRunning`.
    virtual void StartRunning(float timeScale) = 0;
    virtual void StopRunning() = 0;
    /// The stage modules scroll at their default speed, or stand.
    virtual void SetModulesScrolling(bool scrolling) = 0;
    virtual void Idle() = 0;
    virtual void Walking() = 0;
};

}  // namespace rm
