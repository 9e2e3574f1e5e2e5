#pragma once

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/channels/variables.h"
#include "run/day_stage.h"
#include "run/i_day_night_cycle_control.h"

namespace rm {

class GameEvent;
class SpriteRenderer;

/// The run's clock: Morning, Afternoon, Evening and Night, each one sequence of `transitionDuration` scaled seconds
/// that tints the full-screen mask towards the next stage's colour. Every whole percent of every stage, 0 to 100, is
/// reported once and in order to the handler chain, which is where the day's hand-overs to stage events happen. It
/// is idle at Night until `StartCycles`, so a run's first stage is that Night, which leads into the first Morning.
class DayNightCycleSystem final : public Component, public IDayNightCycleControl {
public:
    using DayStage = rm::DayStage;

    Ref<SpriteRenderer> mask;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Color morningColor;
    Color afternoonColor;
    Color eveningColor;
    Color dawnColor;
    float transitionDuration = 1;
    /// Eases the colour only; the reported percent follows the stage's time.
    Curve cycleAnimationCurve = Curve::Linear(0, 0, 1, 1);
    /// Optional, raised as each stage begins.
    Ref<GameEvent> OnMorningStarted;
    Ref<GameEvent> OnAfternoonStarted;
    Ref<GameEvent> OnEveningStarted;
    Ref<GameEvent> OnNightStarted;

    float TransitionDuration() const { return transitionDuration; }

    /// Plays the current stage's sequence; the stage controller calls it once per run.
    void StartCycles();

    int ElapsedPercentage() const override { return elapsedPercentage; }
    bool IsPaused() const override { return isPaused; }
    DayStage Stage() const override { return currentStage; }
    void PauseCycle() override;
    void ResumeCycle() override;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void NextCycle();
    void StartStage(DayStage stage);
    void OnStartDayStage();
    void OnUpdateDayStage();
    void Report(int percent);

    DayStage currentStage = DayStage::Night;
    int elapsedPercentage = 0;
    int lastElapsedPercentage = -1;
    Sequence currentSeq;
    bool isPaused = false;
    // So that a stage's 0 and 100 are each reported once, whether an update or the sequence's own start and end
    // reaches them first.
    bool hasTriggeredZeroPercent = false;
    bool hasTriggeredFullPercent = false;
};

}  // namespace rm
