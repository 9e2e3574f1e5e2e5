#pragma once

#include <optional>

#include "run/boss/state_changer_on_demand.h"

namespace rm {

class Boss;
class SkillBase;

/// Casts one of the boss's skills, by its index, at the boss's target as the state begins; once the skill completes
/// or is cancelled, the next state is picked by weight. Leaving the state first cancels the skill at once, wind-up
/// and cooldown included.
class SkillBehaviour final : public StateBehaviour {
public:
    struct Settings {
        int skillID = 0;
        /// Without one, the state's own transitions lead on.
        std::optional<RandomStateEvaluator> next;
    };

    int skillID = 0;
    std::optional<StateChangerOnDemand> stateChanger;

    SkillBehaviour() = default;
    explicit SkillBehaviour(const Settings& settings);

    /// The skill being cast, while the state lasts.
    const Ref<SkillBase>& SkillUsing() const { return skillUsing; }

    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateExit(Animator& animator, const AnimatorState& state) override;

private:
    void SkillOver();

    Ref<Animator> animator;
    Ref<SkillBase> skillUsing;
};

}  // namespace rm
