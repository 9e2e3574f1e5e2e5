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

/// The gate skills taken in this run. Every turret pattern shares one entry, the first one taken; any other skill has
/// an entry of its own.
class SelectedSkillData final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<std::shared_ptr<SelectedSkill>> selectedSkills;

    void Initialize() { selectedSkills.clear(); }
    const std::vector<std::shared_ptr<SelectedSkill>>& GetSelectedSkills() const { return selectedSkills; }
    std::shared_ptr<SelectedSkill> FindIfExists(const SkillDefinition& skill) const;
    void AddNew(std::shared_ptr<SelectedSkill> selected) { selectedSkills.push_back(std::move(selected)); }
    /// A level-0 entry for the skill, not added.
    static std::shared_ptr<SelectedSkill> AddNew(Ref<SkillDefinition> skill) {
        return std::make_shared<SelectedSkill>(skill);
    }
    int CountTotalLevels() const;
};

}  // namespace rm
