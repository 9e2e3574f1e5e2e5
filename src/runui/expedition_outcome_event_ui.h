#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/expedition/i_expedition_outcome_panel.h"
#include "run/outcomes/day_stage_log.h"

namespace rm {

class IDayEventControl;
class ILogCasinoButtonsController;

/// The expedition's luck roll: the luck resolves over the advance button, the outcome's entry goes into the day log,
/// which applies it, and the advance button comes back for the player to walk on. Nothing may turn input on
/// meanwhile, so the flow holds the input lock from its start to its end; a screen that goes mid-flow, with the run
/// left or its scene unloaded, lets the lock go and gives the input back, or every later screen would stay dead.
class ExpeditionOutcomeEventUI final : public Component, public IExpeditionOutcomePanel {
public:
    static constexpr float modifiersWaitSeconds = 0.5f;
    /// The flow ends this long before the luck's animation does.
    static constexpr float endBeforeAnimationSeconds = 0.3f;
    /// After a luck the hero keeps his emotes for a step longer.
    static constexpr int idleEmoteStep = 4;

    /// Set by the day-event screen when it is created.
    Ref<IDayEventControl> dayEventControl;
    Ref<ILogCasinoButtonsController> casinoButtonsController;

    void Initialize(const DayStageLogOutcomeModifierLuck& dayStageLogNumberModifierLuck,
                    std::function<void()> onComplete) override;

private:
    void OnDestroyed() override { ReleaseInput(); }

    void Finish(LuckType luck, const std::function<void()>& onComplete);
    void ReleaseInput();

    bool holdsInputLock = false;
};

}  // namespace rm
