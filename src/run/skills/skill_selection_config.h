#pragma once

#include "engine/core/data_asset.h"
#include "foundation/random_weighted.h"
#include "run/skills/skill_definition.h"

namespace rm {

/// The run's pool of gate skills as authored, each with its weight.
class SkillSelectionConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    RandomWeighted<Ref<SkillDefinition>> skillPoolWeighted;

    const RandomWeighted<Ref<SkillDefinition>>& GetSkillPoolWeighted() const { return skillPoolWeighted; }
};

}  // namespace rm
