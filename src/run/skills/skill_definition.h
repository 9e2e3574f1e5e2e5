#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/random.h"
#include "foundation/random_weighted.h"
#include "stats/stat_modifier.h"
#include "stats/stat_type_so.h"

namespace rm {

class Sprite;
class Template;

/// A skill that a pair of gates on the track can offer. Each kind says what taking it does; the hero's skill holder
/// and experience apply it when the skill selection announces it.
class SkillDefinition : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The gate's title, in the "Skill Selection" table.
    std::string titleKey;
    /// The level at which the skill leaves the pool.
    int maxAppearences = 1;
    /// A benefit, or a penalty.
    bool isPositive = true;
    const Sprite* icon = nullptr;
};

/// Changes stats of the hero by a value drawn for the gate between two authored modifiers.
class SkillDefinitionStatModifier final : public SkillDefinition {
public:
    using SkillDefinition::SkillDefinition;

    std::vector<Ref<StatTypeSO>> statTypesToModify;
    StatModifier minStatModifier;
    StatModifier maxStatModifier;
    /// The value drawn for the gate now on show; the one added to every listed stat when taken.
    std::shared_ptr<StatModifier> calculatedStatModifier;

    /// A new modifier with the minimum's order, type and source, valued anywhere between the two ends, both included.
    void GenerateStatModifier() {
        calculatedStatModifier = std::make_shared<StatModifier>(
            minStatModifier.Order(), Random::Float(minStatModifier.Value(), maxStatModifier.Value()),
            minStatModifier.Type(), minStatModifier.SourceId());
    }
    const std::shared_ptr<StatModifier>& GetCalculatedStatModifier() const { return calculatedStatModifier; }
};

/// Switches the turret to the firing pattern of a higher level.
class SkillDefinitionTurretPattern final : public SkillDefinition {
public:
    using SkillDefinition::SkillDefinition;

    std::vector<int> orchestratorStepIndexToDeactivate;
    /// One orchestrator step per level.
    std::vector<int> orchestratorStepIndexForLevels;
    /// How many levels one gate grants.
    RandomWeighted<int> levelUpWeight;
    /// The levels drawn for the gate now on show.
    int levelUpTimes = 0;

    int LevelUpTimes() const { return levelUpTimes; }
    void EvaluateLevelUpTimes() { levelUpTimes = levelUpWeight.Evaluate(); }
};

/// Adds a drone beside the hero, the first time only.
class SkillDefinitionDrone final : public SkillDefinition {
public:
    using SkillDefinition::SkillDefinition;

    /// The drone's skill level manager.
    const Template* skillLevelManager = nullptr;
};

/// A number the taking adds to, such as the experience multiplier.
class SkillDefinitionFloatValue final : public SkillDefinition {
public:
    using SkillDefinition::SkillDefinition;

    float value = 0;
};

/// A turret modifier, recorded when taken.
class SkillDefinitionTurretModifier : public SkillDefinition {
public:
    using SkillDefinition::SkillDefinition;
};

class SkillDefinitionTurretModifierMultiShot final : public SkillDefinitionTurretModifier {
public:
    using SkillDefinitionTurretModifier::SkillDefinitionTurretModifier;

    float shotsDelay = 0;
};

}  // namespace rm
