#pragma once

#include "engine/core/ref.h"
#include "items/authored_reward.h"
#include "run/stage/stage_system_config.h"

namespace rm {

class Template;

/// A boss fight: which boss comes, how much health it has, how hard its skills hit, and what it leaves when beaten.
class StageSystemConfigBoss final : public StageSystemConfig {
public:
    using StageSystemConfig::StageSystemConfig;

    /// Its root carries the `Boss`.
    const Template* _bossTemplate = nullptr;
    int _stageBossBaseHealth = 0;
    int _stageBossBaseDamage = 0;
    AuthoredReward _reward;

    const Template* BossTemplate() const { return _bossTemplate; }
    int StageBossBaseHealth() const { return _stageBossBaseHealth; }
    int StageBossBaseDamage() const { return _stageBossBaseDamage; }
    const AuthoredReward& Reward() const { return _reward; }
};

}  // namespace rm
