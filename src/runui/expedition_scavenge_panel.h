#pragma once

#include "engine/scene/component.h"
#include "run/expedition/i_expedition_scavenge_panel.h"

namespace rm {

class ExpeditionScavengeEventUI;

/// The day-event screen's scavenge panel as the scavenge drives it. The panel takes its choices as button set-ups
/// and its two callbacks as fields; this hands each step on in that form.
class ExpeditionScavengePanel final : public Component, public IExpeditionScavengePanel {
public:
    Ref<ExpeditionScavengeEventUI> panel;

    void InitializeContainerOpenQuestionPhase(const DayStageLog& containerArrivedLog, Choice left,
                                              Choice right) override;
    void ChoseLeft(const DayStageLog& leaveLog, std::function<void()> onComplete) override;
    void CompleteChoiceEvent() override;
    void InitializeBadLuckPhase(const DayStageLogOutcomeModifier& numberModifierLog,
                                std::function<void()> callback) override;
    void InitializeOpenPhase(std::function<void()> onGreenButtonPressed) override;
    void InitializeMergePhase(Ref<MergeSystemSettingsSO> mergeSystemSettingsSO,
                              std::vector<MergeItemToInstantiate> offers, LuckType luckType, int currentDay,
                              DayNightCycleSystem::DayStage dayStage, std::function<void()> onFlowEnded) override;
    void Complete() override;
};

}  // namespace rm
