#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/outcomes/day_stage_log.h"
#include "runui/choice_button_setup.h"

namespace rm {

class IDayEventControl;
class ILogCasinoButtonsController;

/// The night's panel: it asks where to sleep with the two-choice panel, then turns the advance button into the
/// morning's, whose press wakes the hero. The sleep event decides what each answer does.
class SleepEventUI final : public Component {
public:
    static constexpr float questionStepSeconds = 0.2f;
    static constexpr float nightShowDelay = 0.2f;
    static constexpr float nightShowSeconds = 0.5f;
    /// No idle emote while the hero sleeps; the hand and the head still nudge.
    static constexpr int noIdleEmote = -1;

    /// Set by the sleep event before the night; called by the wake-up press.
    std::function<void()> OnPressedAdvanceButton;
    /// Set by the day-event screen when it is created.
    Ref<IDayEventControl> dayEventControl;
    Ref<ILogCasinoButtonsController> casinoButtonsController;

    /// Logs the question, hides the advance button and brings in the two answers, one step after the other.
    void InitializeChoices(const DayStageLog& questionLog, const ChoiceButtonSetup& leftButtonSetup,
                           const ChoiceButtonSetup& rightButtonSetup);
    /// After either answer: the hero sleeps, and the advance button comes back as the new day's.
    void Complete();
    void TriggerOnPressedAdvanceButton();
};

}  // namespace rm
