#pragma once

#include "engine/scene/component.h"
#include "run/events/i_battle_hero.h"

namespace rm {

class PlayerAnimation;
class PlayerEnvironmentSimulator;
class PlayerQuickRun;

/// The hero as a battle drives him, on the hero's own object: the quick run to the chest, the road that scrolls past
/// him or stands, and his stance. It finds the hero's parts beside it when it is created.
class PlayerBattleHero final : public Component, public IBattleHero {
public:
    void StartRunning(float timeScale) override;
    void StopRunning() override;
    void SetModulesScrolling(bool scrolling) override;
    void Idle() override;
    void Walking() override;

private:
    void OnCreated() override;

    Ref<PlayerQuickRun> quickRun;
    Ref<PlayerEnvironmentSimulator> road;
    Ref<PlayerAnimation> animation;
};

}  // namespace rm
