#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "stats/stat_modifier.h"
#include "stats/stat_type_so.h"

namespace rm {

/// Says that a modifier applies to each of the listed stats. The modifier is a template: a source copies it, with
/// its own order, value and id, for every stat it adds it to.
struct StatTypeModification {
    std::vector<Ref<StatTypeSO>> statTypes;
    StatModifier statModifier;
};

}  // namespace rm
