/*
 * Computes a number from a base value and an ordered list of modifiers. A change to the list
 * follows one path: the list is altered and kept sorted by order, CalculateCurrentValue replays it
 * from the base, and only then is an addition or removal announced. Links run both ways: a
 * modifier is told which stats it affects, and must be told to forget this one when it leaves the
 * list. The list itself is not created before the first modifier is added.
 */
#include "stats/stat.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

namespace rm {
namespace {

// Neighbouring aggregate modifiers form one run, and this finds its last member. The size test
// comes first, so the look ahead never reads past the end.
bool EndsAggregateRun(const Stat::Modifiers& modifiers, std::size_t index) {
    return index + 1 == modifiers.size() || modifiers[index + 1]->Type() != StatModifierType::PERCENT_AGGREGATE;
}

std::string SourceLine(const StatModifier& modifier) {
    return fmt::format("\t\t<color=grey>{} ({})</color>\n", modifier.SourceId(), modifier.Value());
}

std::string StepLine(StatModifierType type, float before, std::string_view operation, float operand, float after) {
    return fmt::format(
        "\t<color=cyan>({})</color> <color=yellow>{}</color> <color=cyan>{}</color> <color=orange>{}</color> "
        "<color=cyan>=</color> <color=yellow>{}</color>\n",
        StatModifierTypeName(type), before, operation, operand, after);
}

}  // namespace

Stat::Stat(Ref<StatTypeSO> typeSO, float baseValue, bool manualInitialization)
    : typeSO(typeSO), manualInitialization(manualInitialization), baseValue(baseValue), currentValue(baseValue) {}

Stat::~Stat() {
    if (!modifiers) return;
    for (const Modifier& modifier : *modifiers) modifier->RemoveAffectedStat(*this);
}

// The list is sorted, so its last element has the highest order; one more than that puts a new
// modifier behind all the others.
int Stat::LastModifierOrder() const {
    return modifiers && !modifiers->empty() ? modifiers->back()->Order() + 1 : 0;
}

const Stat::Modifiers& Stat::GetModifiers() const {
    static const Modifiers none;
    return modifiers ? *modifiers : none;
}

void Stat::Initialize() {
    // The modifiers forget this stat too, or a later change of their value would still recalculate it.
    if (modifiers) {
        for (const Modifier& modifier : *modifiers) modifier->RemoveAffectedStat(*this);
    }
    modifiers.reset();
    CalculateCurrentValue();
}

void Stat::Initialize(float newBaseValue) {
    baseValue = newBaseValue;
    Initialize();
}

// A null modifier throws before anything is touched. The same modifier may be added twice and then
// counts twice.
void Stat::AddModifier(Modifier modifier) {
    if (!modifier) throw std::invalid_argument("Stat " + typeSO->name + ": cannot add a null modifier");
    if (!modifiers) {
        modifiers.emplace();
        modifiers->reserve(initialModifierCapacity);
    }
    modifier->AddAffectedStat(*this);
    modifiers->push_back(modifier);
    SortByOrder(*modifiers);
    CalculateCurrentValue();
    onStatModifierAdded.Raise(std::move(modifier));
}

bool Stat::RemoveModifier(const Modifier& modifier) {
    if (!modifiers) return false;
    const auto found = std::ranges::find(*modifiers, modifier);
    if (found == modifiers->end()) return false;
    // The argument may refer to an element of this very list, as GetModifiers hands it out, so the
    // rest uses this local value.
    Modifier removed = std::move(*found);
    modifiers->erase(found);
    ReleaseModifier(removed);
    CalculateCurrentValue();
    onStatModifierRemoved.Raise(removed);
    return true;
}

void Stat::RemoveAllModifiersFromSource(std::string_view sourceId) {
    if (!modifiers) return;
    Modifiers removed;
    // Walks backwards, so an erase shifts only elements already visited. The removals are
    // therefore reported last first.
    for (std::size_t index = modifiers->size(); index-- > 0;) {
        if ((*modifiers)[index]->SourceId() != sourceId) continue;
        removed.push_back((*modifiers)[index]);
        modifiers->erase(modifiers->begin() + static_cast<std::ptrdiff_t>(index));
        ReleaseModifier(removed.back());
    }
    // Listeners hear of each removal once the stat is whole again, so that they read the new value.
    CalculateCurrentValue();
    for (const Modifier& modifier : removed) onStatModifierRemoved.Raise(modifier);
}

// Raises no removal events; listeners hear only of the changed value.
void Stat::RemoveAllModifiers() {
    if (!modifiers) return;
    for (const Modifier& modifier : *modifiers) modifier->RemoveAffectedStat(*this);
    modifiers->clear();
    CalculateCurrentValue();
}

Stat::Modifier Stat::FindModifier(std::string_view sourceId) const {
    if (!modifiers) return nullptr;
    const auto found = std::ranges::find(*modifiers, sourceId, &StatModifier::SourceId);
    return found == modifiers->end() ? nullptr : *found;
}

// Works on a copy, so the stat and its listeners notice nothing. The candidate goes in last before
// the stable sort, just where AddModifier would put it; null gives the value without an addition.
float Stat::CalculateFutureValue(const Modifier& modifier) const {
    Modifiers future = GetModifiers();
    if (modifier) future.push_back(modifier);
    SortByOrder(future);
    return ApplyModifiers(future, baseValue);
}

// Order decides the result. From 100, ADD 20 gives 120; then aggregates 0.1 and 0.2 are summed,
// 120 * 1.3 = 156, while as compounds they would multiply in turn, 120 * 1.1 * 1.2 = 158.4. A run
// broken by another type is applied as two separate runs.
float Stat::ApplyModifiers(const Modifiers& modifiers, float value) {
    float aggregate = 0;
    for (std::size_t index = 0; index < modifiers.size(); ++index) {
        const StatModifier& modifier = *modifiers[index];
        switch (modifier.Type()) {
            case StatModifierType::ADD: value = value + modifier.Value(); break;
            case StatModifierType::PERCENT_COMPOUND: value = value * (modifier.Value() + 1); break;
            case StatModifierType::PERCENT_AGGREGATE:
                aggregate = aggregate + modifier.Value();
                if (EndsAggregateRun(modifiers, index)) {
                    value = value * (aggregate + 1);
                    aggregate = 0;
                }
                break;
        }
    }
    return value;
}

// Replays the same arithmetic as ApplyModifiers to print each step, so a change to one must be
// made in the other; the last line takes its value from ApplyModifiers itself.
std::string Stat::ToString() const {
    std::string text = fmt::format("<b><color=white>StatType {}</color></b>\n", typeSO ? typeSO->name : "");
    text += fmt::format("Base Value: <color=yellow>{}</color>\n", baseValue);
    const Modifiers& list = GetModifiers();
    if (list.empty()) text += "<i>No modifiers</i>\n";

    float value = baseValue;
    float aggregate = 0;
    std::string aggregateSources;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const StatModifier& modifier = *list[index];
        const float before = value;
        switch (modifier.Type()) {
            case StatModifierType::ADD:
                value = value + modifier.Value();
                text += StepLine(modifier.Type(), before, "+", modifier.Value(), value) + SourceLine(modifier);
                break;
            case StatModifierType::PERCENT_COMPOUND:
                value = value * (modifier.Value() + 1);
                text += StepLine(modifier.Type(), before, "*", modifier.Value() + 1, value) + SourceLine(modifier);
                break;
            case StatModifierType::PERCENT_AGGREGATE:
                aggregate = aggregate + modifier.Value();
                aggregateSources += SourceLine(modifier);
                if (EndsAggregateRun(list, index)) {
                    value = value * (aggregate + 1);
                    text += StepLine(modifier.Type(), before, "*", aggregate + 1, value) + aggregateSources;
                    aggregate = 0;
                    aggregateSources.clear();
                }
                break;
        }
    }
    text += fmt::format("<b><color=lime>Final Value: {}</color></b>", ApplyModifiers(list, baseValue));
    return text;
}

// The new value is stored before the event, so listeners read it from the stat too. An unchanged
// result raises nothing.
void Stat::CalculateCurrentValue() {
    const float oldValue = currentValue;
    currentValue = modifiers ? ApplyModifiers(*modifiers, baseValue) : baseValue;
    if (currentValue != oldValue) onCurrentValueModified.Raise(oldValue, currentValue);
}

void Stat::SortByOrder(Modifiers& list) {
    // An insertion sort: the lists are short and nearly always sorted already, and it is stable, so modifiers of one
    // order keep the order they came in.
    for (std::size_t next = 1; next < list.size(); ++next) {
        for (std::size_t at = next; at > 0 && list[at - 1]->Order() > list[at]->Order(); --at) {
            std::swap(list[at - 1], list[at]);
        }
    }
}

// Called after the erase. If the same modifier was added twice and one entry remains, the link
// stays, so changes of its value still reach this stat.
void Stat::ReleaseModifier(const Modifier& modifier) {
    if (std::ranges::find(*modifiers, modifier) == modifiers->end()) modifier->RemoveAffectedStat(*this);
}

}  // namespace rm
