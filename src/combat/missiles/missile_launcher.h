#pragma once

#include "combat/missiles/missile_to_spawn.h"
#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class FloatVariable;
class MissileDangerIconUI;

/// A missile battery in a stage module. It rides the module down, and once it has come level with where the hero
/// started it may fire, once: a warning slides in at the top of the screen over the launcher or over the hero, blinks
/// four times, locks, and the missile drops from above the screen along the warning's line. The whole warning lasts
/// 1.1 / v seconds, v being the modules' speed times `moduleSpeedMultiplier`, so a faster stage warns for less time.
/// Enabling it again, as a reused module does, arms it anew.
class MissileLauncher final : public Component {
public:
    static constexpr float iconStartY = -900;
    static constexpr float iconRestY = -276;
    static constexpr float alertStartScale = 2;
    static constexpr float alertFirstPulseScale = 1;
    static constexpr float alertPulseScale = 0.7f;
    static constexpr float alertDimAlpha = 0.5f;
    static constexpr int pulses = 4;
    static constexpr float lockStartScale = 2;
    /// In stage units: divided by the speed, they are seconds.
    static constexpr float pulseInDistance = 0.05f;
    static constexpr float pulseOutDistance = 0.15f;
    static constexpr float lockDistance = 0.3f;
    static constexpr float lockShrinkShare = 3.5f;
    /// The missile starts this far above the top edge, out of sight.
    static constexpr float launchAboveTop = 2;

    MissileToSpawn missileToSpawn;
    Ref<AudioCueSO> audioWarning;
    Ref<FloatVariable> playerInitialPositionY;
    Ref<FloatVariable> moduleMoveSpeed;
    float moduleSpeedMultiplier = 1;

    bool AlreadyDispatched() const { return alreadyDispatched; }

private:
    void OnEnabled() override;
    void OnUpdate() override;

    void PrepareLaunch();
    void Lock();
    void Dispatch();

    Ref<MissileDangerIconUI> curDangerInfo;
    bool alreadyDispatched = false;
};

}  // namespace rm
