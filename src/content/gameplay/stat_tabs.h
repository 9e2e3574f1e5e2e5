#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StatContainerSO;
class StatTypeSO;

/// The hero's stats that the tabs show, from his stat container.
struct StatTabLinks {
    Ref<StatContainerSO> stats;
    Ref<StatTypeSO> attack;
    Ref<StatTypeSO> defense;
};

/// The hero's stat tabs in a column on `box`: his health as "current/max" over a fill, then his attack, green while a
/// merchant's buff is on, and his defense.
void BuildStatTabs(Builder box, const StatTabLinks& links);

}  // namespace rm
