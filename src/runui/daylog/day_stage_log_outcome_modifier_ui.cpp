#include "runui/daylog/day_stage_log_outcome_modifier_ui.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/tween/ease.h"
#include "run/outcomes/day_stage_log.h"
#include "runui/daylog/outcome_modifier_slot_ui.h"

namespace rm {

void DayStageLogOutcomeModifierUI::Initialize(const DayStageLogOutcomeModifier& dayStageLog, bool displayDay) {
    if (dayStageLog.modifiers.size() > outcomeModifierSlots.size()) {
        throw std::logic_error(fmt::format("DayStageLogOutcomeModifierUI: {} effects, and room for {} chips",
                                           dayStageLog.modifiers.size(), outcomeModifierSlots.size()));
    }
    modifiers = dayStageLog.modifiers;
    for (const Ref<OutcomeModifierSlotUI>& slot : outcomeModifierSlots) slot->Object().SetActive(false);
    DayStageLogUI::Initialize(dayStageLog, displayDay);
}

Sequence DayStageLogOutcomeModifierUI::DOProcessModifiers(float modifiersAnimationWaitTime) {
    Sequence sequence = Sequence::Create(this);
    if (modifiers.empty()) return sequence;
    sequence.AppendInterval(modifiersAnimationWaitTime);
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        OutcomeModifierSlotUI& slot = *outcomeModifierSlots[i];
        sequence.AppendCallback([&slot, modifier = modifiers[i]] {
            slot.Initialize(*modifier);
            slot.Object().SetLocalScale(0);
            slot.Object().SetActive(true);
        });
        sequence.Append(Tween::Scale(slot.Object(), 1, chipPopSeconds).SetEase(Ease::OutBack));
    }
    // Each effect is followed by its gap rather than led by it, so that no step sits on the very end of the
    // sequence, where a caller's enclosing sequence could stop a hair short of it.
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        sequence.AppendCallback([this, i] { Apply(static_cast<int>(i)); });
        sequence.AppendInterval(applySpacingSeconds);
    }
    return sequence;
}

void DayStageLogOutcomeModifierUI::Apply(int index) const {
    OnApplyModifier.Raise(modifiers[index], outcomeModifierSlots[index]->Object().Position());
}

}  // namespace rm
