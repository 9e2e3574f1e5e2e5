#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/day_night_cycle_system.h"
#include "run/stage/stage_system_config.h"

namespace rm {

class GameEvent;
class Sprite;

/// The base of every stage event: a battle, a wave, a boss fight, an expedition, a shop, a night's sleep, an
/// encounter or a no-op. The gameplay scene holds one instance per template, which the stage-systems initializer
/// drives in a fixed order each time a day hands over to it: `ApplyConfig`, `PreStartSystem`, `StartSystem`, and
/// at the event's own moment `EndSystem`. The same instance runs many times in a run.
class StageSystem : public Component {
public:
    using DayStage = DayNightCycleSystem::DayStage;

    /// The kind's picture on the day-cycle strip.
    const Sprite* icon = nullptr;
    /// When this event is announced as the next one, the advance button plays its luck load, and its caption its
    /// dots.
    bool advanceButtonLuckLoad = false;
    bool advanceButtonDotsAnimation = false;
    /// Optional; the scene's listeners turn them into the event's staging. `OnStarted` shares its name with the
    /// engine's start hook: a kind that overrides the hook reaches this as `StageSystem::OnStarted`.
    Ref<GameEvent> OnStarted;
    Ref<GameEvent> OnEnded;
    /// Called with `IsLastSystem` after `OnEnded`, so the run knows whether this was its last event.
    Event<bool> StageEnded;

    const Sprite* Icon() const { return icon; }
    /// As given to the latest start.
    bool IsLastSystem() const { return isLastSystem; }

    /// Before every pre-start, with the configuration of the definition about to run. Kinds keep it only when it is
    /// their own type, so a foreign or missing one leaves the previous configuration in place.
    virtual void ApplyConfig(Ref<StageSystemConfig> config);
    virtual void PreStartSystem();
    /// `dayStage` is the cycle's stage at the hand-over and `currentDay` counts from 1.
    virtual void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem);
    /// Kinds call it themselves when their event is over; it may come inside `StartSystem`.
    virtual void EndSystem();

protected:
    /// Takes `given` into `kept` when it is a `Config`; anything else changes nothing.
    template <class Config>
    static void KeepOwnConfig(Ref<Config>& kept, const Ref<StageSystemConfig>& given) {
        if (const Ref<Config> own = given.template As<Config>()) kept = own;
    }

private:
    bool isLastSystem = false;
};

}  // namespace rm
