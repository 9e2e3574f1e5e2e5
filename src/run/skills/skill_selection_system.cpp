/*
 * Copies the authored pool when created, draws pairs of offers from the copy and thins it out as
 * skills are taken. A gate's `OnSelected` leads to `SelectSkill`, which raises the level, updates
 * the pool and then raises `OnSelectedSkill`. Drawing only disables entries until the next draw,
 * while taking removes them for good. `config` and `selectedSkillData` must be set before
 * `OnCreated` runs.
 */
#include "run/skills/skill_selection_system.h"

#include <algorithm>
#include <stdexcept>

#include "run/skills/skill_definition.h"
#include "run/skills/skill_selection_config.h"
#include "run/skills/skill_selection_gate.h"

namespace rm {
namespace {

using Entry = RandomWeighted<Ref<SkillDefinition>>::Item;

constexpr std::size_t initialDroneCapacity = 4;
constexpr std::size_t initialTakenCapacity = 8;

bool IsNegative(const Entry& entry) {
    return entry.value && !entry.value->isPositive;
}

}  // namespace

void SkillSelectionSystem::OnCreated() {
    instance = this;
    dronesSelected.reserve(initialDroneCapacity);
    // Later removals work on this copy, so the authored pool in `config` keeps all its entries for
    // the next run.
    for (const Entry& entry : config->GetSkillPoolWeighted()) skillsAvailable.Add(entry.value, entry.weight);
    selectedSkillData->Initialize();
    selectedSkillData->selectedSkills.reserve(initialTakenCapacity);
    SkillSelectionGate::OnSelected.Add(this, &SkillSelectionSystem::SelectSkill);
}

void SkillSelectionSystem::OnDestroyed() {
    SkillSelectionGate::OnSelected.Remove(this);
    // A newer system may already have registered itself; only the current one clears the pointer.
    if (instance.Get() == this) instance = nullptr;
}

std::array<Ref<SkillDefinition>, 2> SkillSelectionSystem::SelectWinnerSkills() {
    // Lifts the bans left by the previous draw, which would otherwise keep shrinking the choice.
    for (Entry& entry : skillsAvailable) entry.disabled = false;
    for (std::size_t i = 0; i < skillsDrawnBuffer.size(); ++i) {
        const Ref<SkillDefinition> pick = skillsAvailable.Evaluate();
        // Every entry of the pick, so that a skill listed twice is not offered twice.
        for (Entry& entry : skillsAvailable) {
            if (pick && entry.value == pick) entry.disabled = true;
        }
        // One penalty a pair at most.
        if (pick && !pick->isPositive && i + 1 < skillsDrawnBuffer.size()) {
            // Reached only after the first of the two picks; after the last one there is no draw
            // left to restrict.
            for (Entry& entry : skillsAvailable) {
                if (IsNegative(entry)) entry.disabled = true;
            }
        }
        skillsDrawnBuffer[i] = pick;
    }
    return skillsDrawnBuffer;
}

void SkillSelectionSystem::SelectSkill(Ref<SkillDefinition> skillDefinition) {
    if (!skillDefinition) throw std::invalid_argument("skillDefinition cannot be null");
    std::shared_ptr<SelectedSkill> entry = selectedSkillData->FindIfExists(*skillDefinition);
    if (!entry) {
        entry = std::make_shared<SelectedSkill>(skillDefinition);
        selectedSkillData->AddNew(entry);
    }
    const auto* pattern = dynamic_cast<const SkillDefinitionTurretPattern*>(skillDefinition.Get());
    // A new entry starts at level 0, so a first ordinary taking makes it 1. A pattern adds the
    // levels its gate drew, which can jump past the limit: level 2 plus 2 passes a limit of 3,
    // hence `>=` below.
    entry->LevelUp(pattern ? pattern->LevelUpTimes() : 1);
    if (entry->Level() >= skillDefinition->maxAppearences) skillsAvailable.Remove(skillDefinition);

    if (auto* drone = dynamic_cast<SkillDefinitionDrone*>(skillDefinition.Get())) {
        // Taking the same drone again raises its level but uses no further place among the allowed
        // drones.
        if (std::ranges::find(dronesSelected, drone) == dronesSelected.end()) dronesSelected.emplace_back(drone);
        if (dronesSelected.size() >= dronesAllowed) {
            // Drones already owned stay in the pool, and can be offered until their own limit
            // removes them.
            skillsAvailable.RemoveAll([&](const Entry& candidate) {
                auto* other = dynamic_cast<SkillDefinitionDrone*>(candidate.value.Get());
                return other && std::ranges::find(dronesSelected, other) == dronesSelected.end();
            });
        }
    }
    OnSelectedSkill.Raise(entry);
}

}  // namespace rm
