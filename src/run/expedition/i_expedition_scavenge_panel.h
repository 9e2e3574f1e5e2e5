#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "merge/merge_item_to_instantiate.h"
#include "run/day_night_cycle_system.h"
#include "run/outcomes/luck_type.h"

namespace rm {

class MergeSystemSettingsSO;
class OutcomeModifier;
struct DayStageLog;
struct DayStageLogOutcomeModifier;

/// The day-event screen's panel that plays a scavenge: the question with its two choices, the leaving, the bad
/// luck, the container to open, and the loot rolled into the backpack. The scavenge decides; the panel sequences
/// the log, the buttons and the backpack, and calls back when its part is done. The gameplay scene plugs in the
/// screen's panel.
class IExpeditionScavengePanel {
public:
    /// One side of the question.
    struct Choice {
        std::string buttonText;
        std::function<void()> onClickAccept;
        /// A chip on the button, or none.
        Ref<OutcomeModifier> outcomeModifier;
    };

    virtual ~IExpeditionScavengePanel() = default;

    /// The container has reached the hero: its entry in the log, and the choice to leave it or try it.
    virtual void InitializeContainerOpenQuestionPhase(const DayStageLog& containerArrivedLog, Choice left,
                                                      Choice right) = 0;
    /// The container is left alone: the log says so, and the hero may leave.
    virtual void ChoseLeft(const DayStageLog& leaveLog, std::function<void()> onComplete) = 0;
    /// The player tries the container: the choice closes while it is scanned.
    virtual void CompleteChoiceEvent() = 0;
    /// The try failed: the failure's entry, which applies it, and the hero may leave.
    virtual void InitializeBadLuckPhase(const DayStageLogOutcomeModifier& numberModifierLog,
                                        std::function<void()> callback) = 0;
    /// The container lies open: the action button offers to look inside and calls `onGreenButtonPressed`.
    virtual void InitializeOpenPhase(std::function<void()> onGreenButtonPressed) = 0;
    /// The loot is rolled: the luck plays out, the offers go to the staging row and the backpack opens, until the
    /// player confirms, after which `onFlowEnded`.
    virtual void InitializeMergePhase(Ref<MergeSystemSettingsSO> mergeSystemSettingsSO,
                                      std::vector<MergeItemToInstantiate> offers, LuckType luckType, int currentDay,
                                      DayNightCycleSystem::DayStage dayStage, std::function<void()> onFlowEnded) = 0;
    /// The container has gone: the advance button is set for exploring again.
    virtual void Complete() = 0;
};

}  // namespace rm
