#pragma once

#include <array>
#include <vector>

#include "combat/skills/active_buffer_category.h"
#include "engine/core/ref.h"

namespace rm {

/// Spaces out the casts of the backpack items, so that items of one category do not all fire in the same frame:
/// within a category at most one cast starts per spacing interval, and the casters that were refused get the next
/// slots in the order in which they first asked. Categories never hold each other up, and `None` is never held.
///
/// Every item caster asks in its per-frame cast attempt, and asks again every frame while refused. The battle system
/// resets the buffer before every fight. Slots follow scaled time, so none expires while the game is paused.
class SkillCastDesyncBufferManager {
public:
    static constexpr float defaultSpacing = 0.1f;

    /// Whether `caster` may start its cast now; a yes books the category's next slot.
    static bool TryCast(ActiveBufferCategory category, const Trackable& caster);
    /// 0 for a category that is not spaced.
    static float GetBufferDelayForCategory(ActiveBufferCategory category);
    /// Every slot free and every queue empty.
    static void Reset();

private:
    static constexpr int queueCapacity = 12;

    struct Category {
        ActiveBufferCategory category;
        float bufferDelay = defaultSpacing;
        float nextAllowedTime = 0;
        std::vector<Handle> pendingQueue;  // First come, first served.
    };

    /// Throws for a category that is not spaced.
    static Category& Find(ActiveBufferCategory category);
    static std::array<Category, 4>& Categories();
};

}  // namespace rm
