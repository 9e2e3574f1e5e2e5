#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "items/authored_reward.h"
#include "run/day_night_cycle_system.h"
#include "run/stage/system_definition.h"

namespace rm {

class AudioCueSO;
class MergeSystemSettingsSO;
class SceneLoaderSO;
class StageDaysSO;
class ThemeEnum;

/// One chest of a stage's collectable row: earned once the player has survived `day` days of the stage.
struct CollectableChestRewardWrapper {
    int day = 0;
    Ref<AuthoredRewardSO> reward;
};

/// One event of a day: on a fixed day stage, or on one of the stages that the day's fixed events leave free.
struct DayStageEventSystem {
    bool randomDayStage = false;
    /// Only for a fixed event; None, or any value outside Morning to Night, places it nowhere.
    DayNightCycleSystem::DayStage dayStage = DayNightCycleSystem::DayStage::None;
    SystemDefinition eventDefinition;
};

/// A stage as authored: what it costs to play, how it looks and sounds, how strong its enemies are, what it pays,
/// which backpack settings its runs use, and its days. Everything it points at lives as long as the process.
class StageSO final : public DataAsset {
public:
    /// A day's events, in authored order.
    struct Day {
        std::vector<DayStageEventSystem> eventSystemDayStages;
    };

    using DataAsset::DataAsset;

    int playEnergyCost = 0;
    Ref<ThemeEnum> theme;
    const SceneLoaderSO* sceneLoader = nullptr;
    Ref<AudioCueSO> stageMusicAudioCue;
    Ref<AudioCueSO> stageBattleMusicAudioCue;
    AuthoredReward victoryReward;
    /// By slot: entry 0, 1 and 2.
    std::vector<CollectableChestRewardWrapper> collectableChestRewards;
    int battleVictoryBaseSoftCurrency = 0;
    /// Enemy health and damage are these times each enemy's own factors.
    int stageEnemyBaseHealth = 0;
    int stageEnemyBaseDamage = 0;
    Ref<MergeSystemSettingsSO> mergeSystemSettings;
    Ref<StageDaysSO> daysPreset;

    int PlayEnergyCost() const { return playEnergyCost; }
    Ref<ThemeEnum> Theme() const { return theme; }
    const SceneLoaderSO* SceneLoader() const { return sceneLoader; }
    Ref<AudioCueSO> StageMusicAudioCue() const { return stageMusicAudioCue; }
    Ref<AudioCueSO> StageBattleMusicAudioCue() const { return stageBattleMusicAudioCue; }
    const AuthoredReward& VictoryReward() const { return victoryReward; }
    const std::vector<CollectableChestRewardWrapper>& CollectableChestRewards() const {
        return collectableChestRewards;
    }
    int BattleVictoryBaseSoftCurrency() const { return battleVictoryBaseSoftCurrency; }
    int StageEnemyBaseHealth() const { return stageEnemyBaseHealth; }
    int StageEnemyBaseDamage() const { return stageEnemyBaseDamage; }
    Ref<MergeSystemSettingsSO> MergeSystemSettings() const { return mergeSystemSettings; }
    Ref<StageDaysSO> DaysPreset() const { return daysPreset; }
    /// The preset's days; the stage has as many days as this holds. Throws without a preset.
    const std::vector<Day>& Days() const;
};

}  // namespace rm
