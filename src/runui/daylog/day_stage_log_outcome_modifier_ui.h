#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/tween/sequence.h"
#include "runui/daylog/day_stage_log_ui.h"

namespace rm {

class OutcomeModifier;
class OutcomeModifierSlotUI;
struct DayStageLogOutcomeModifier;

/// An entry that carries an outcome: its effects pop in as chips under the text, and each is then carried out on
/// the player, which is how an outcome takes effect at all.
class DayStageLogOutcomeModifierUI : public DayStageLogUI {
public:
    static constexpr float chipPopSeconds = 0.2f;
    static constexpr float applySpacingSeconds = 0.1f;

    /// The player's outcome applier plugs in here: each effect with the world position of its chip, in chip order.
    static inline Event<const Ref<OutcomeModifier>&, Vec3> OnApplyModifier;

    /// At least as many as any record shown here has effects; those left over stay hidden.
    std::vector<Ref<OutcomeModifierSlotUI>> outcomeModifierSlots;

    /// Throws a logic error when the record has more effects than the entry has chips.
    void Initialize(const DayStageLogOutcomeModifier& dayStageLog, bool displayDay);
    /// After `modifiersAnimationWaitTime`, the chips pop in one after another and then each effect is applied, each
    /// followed by a short gap. Empty
    /// for a record without effects.
    Sequence DOProcessModifiers(float modifiersAnimationWaitTime);

private:
    void Apply(int index) const;

    std::vector<Ref<OutcomeModifier>> modifiers;
};

}  // namespace rm
