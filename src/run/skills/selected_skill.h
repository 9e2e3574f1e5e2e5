#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "run/skills/skill_definition.h"

namespace rm {

/// A gate skill taken in this run, and how many times.
class SelectedSkill {
public:
    explicit SelectedSkill(Ref<SkillDefinition> skill) : skill(skill) {}

    const Ref<SkillDefinition>& Skill() const { return skill; }
    int Level() const { return level; }
    void LevelUp(int amount) { level += amount; }
    void ChangeSkill(Ref<SkillDefinition> newSkill) { skill = newSkill; }

    /// "damage_up, Level: 2".
    std::string ToString() const { return fmt::format("{}, Level: {}", skill ? skill->name : "", level); }

private:
    Ref<SkillDefinition> skill;
    int level = 0;
};

/// The gate skills taken in this run.
class SelectedSkillData final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<std::shared_ptr<SelectedSkill>> selectedSkills;
};

}  // namespace rm
