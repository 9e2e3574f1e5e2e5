#pragma once

#include "engine/core/ref.h"
#include "run/events/stage_system.h"
#include "run/events/stage_system_config_boss.h"

namespace rm {

class FloatVariable;

/// The boss-fight stage event. Its start makes the configured boss above the top of the screen, aimed at the hero
/// and armed from the configuration, and keeps it as the current boss; the boss waits there until the scene calls
/// `StartBossFight`. The scene ends the event, once the beaten boss has left.
///
/// From just before `OnStarted` to its end the event counts as a battle, so that the hero's gun and items fire at
/// the boss.
class BossSystem final : public StageSystem {
public:
    /// How far above the top of the screen a boss waits for its fight.
    static constexpr float bossWaitingAboveTop = 20;

    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<StageSystemConfigBoss> configBoss;

    void ApplyConfig(Ref<StageSystemConfig> config) override;
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override;
    void EndSystem() override;
    /// The current boss comes down into the arena.
    void StartBossFight() const;
};

}  // namespace rm
