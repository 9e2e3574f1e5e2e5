/*
 * Passes the end of a way to its listener, if one is set.
 */
#include "run/expedition/stage_system_expedition_sub_system.h"

namespace rm {

void StageSystemExpeditionSubSystem::EndSubSystem() {
    if (expeditionSubSystemEventListener) expeditionSubSystemEventListener->SubSystemEventEnded();
}

}  // namespace rm
