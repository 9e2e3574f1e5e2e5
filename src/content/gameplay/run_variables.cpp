/*
 * Gives all callers one shared set of run values.
 */
#include "content/gameplay/run_variables.h"

#include "engine/core/immortal.h"

namespace rm {

RunVariables& RunValues() {
    return Immortal<RunVariables>();
}

}  // namespace rm
