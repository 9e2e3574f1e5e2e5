/*
 * Runs the buffs on one target: each frame it counts down the temporary ones, removes those that
 * have run out and updates the rest.
 */
#include "combat/buffs/buff_manager.h"

#include <algorithm>

#include "combat/buffs/buff_target_component.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace rm {

void BuffManager::OnCreated() {
    target = Object().Find<BuffTargetComponent>();
    if (!target) Log::Error("{}: a buff manager needs a buff target on its object", Object().name);
}

void BuffManager::RemoveBuff(const std::shared_ptr<IBuffInstance>& buff) {
    if (target) buff->Remove(*target);
    std::erase(activeBuffs, buff);
}

void BuffManager::OnUpdate() {
    if (!target) return;
    // From the last, so that removing one leaves the rest of the walk in place.
    for (std::size_t i = activeBuffs.size(); i-- > 0;) {
        // A copy keeps the buff alive while `RemoveBuff` erases the list's own pointer.
        const std::shared_ptr<IBuffInstance> buff = activeBuffs[i];
        if (!buff->IsPermanent()) {
            buff->SetRemainingTime(buff->RemainingTime() - Time::Delta());
            if (buff->RemainingTime() <= 0) {
                RemoveBuff(buff);
                // A buff gets no update in the frame it expires.
                continue;
            }
        }
        buff->Update(*target);
    }
}

}  // namespace rm
