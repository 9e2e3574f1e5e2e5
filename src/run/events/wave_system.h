#pragma once

#include <vector>

#include "engine/texts/placeholders.h"
#include "run/events/stage_system.h"

namespace rm {

class CanvasGroup;
class FloatVariable;
class StageModuleWave;
class Text;

/// The stage event of an enemy wave on the road. The hero walks on while stretches of road full of enemies and
/// hazards, the event's child modules, drop in at the top of the screen one after another, each announced by a
/// banner with its number out of all of them. The event never asks for a wave itself: the scene asks for the first
/// when the event starts and for each next one as a module leaves the screen, and a request past the last module
/// ends the event two seconds later.
///
/// From just before `OnStarted` to its end the event counts as a fight under way, so that the hero's gun and items
/// fire. The waves are counted for the whole run and never start over: a run meets at most one wave event.
class WaveSystem final : public StageSystem {
public:
    static constexpr float endDelay = 2;
    static constexpr float bannerDelay = 0.5f;
    static constexpr float bannerFadeSeconds = 1;
    static constexpr float bannerHoldSeconds = 1;

    Ref<CanvasGroup> waveCG;
    Ref<Text> waveText;
    Ref<FloatVariable> topScreenHeightWorldUnit;

    int CurrentWave() const { return currentWave; }
    int MaxWaves() const { return maxWaves; }
    const std::vector<Ref<StageModuleWave>>& StageModuleWaves() const { return stageModuleWaves; }

    /// Gathers the modules among the event's children, inactive ones too.
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override;
    void EndSystem() override;
    /// The next wave with its banner, or the end once every module has been started.
    void StartNextWaveOrEndEvent();
    /// Drops the next module in at the top of the screen.
    void StartWave();

private:
    int currentWave = 0;
    int maxWaves = 0;
    std::vector<Ref<StageModuleWave>> stageModuleWaves;
    TextArgs args;
    /// A request past the last module after the end is under way changes nothing, so the day is handed back once.
    bool ending = false;
};

}  // namespace rm
