#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "run/skills/selected_skill.h"

namespace rm {

/// Keeps the run's pool of gate skills, draws each pair of offers and announces every skill the hero walks through.
class SkillSelectionSystem final : public Component {
public:
    /// A skill was taken; its level is already raised.
    static inline Event<const std::shared_ptr<SelectedSkill>&> OnSelectedSkill;
};

}  // namespace rm
