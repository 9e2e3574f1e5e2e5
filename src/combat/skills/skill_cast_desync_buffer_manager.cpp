/*
 * Grants or refuses casts from one static table with an entry per spaced category, shared by all
 * callers. A caster passes at once when the slot is free and nobody waits; otherwise it joins the
 * queue and passes when it is at the front and the time has come. Only asking moves a queue, so a
 * waiting caster must keep asking.
 */
#include "combat/skills/skill_cast_desync_buffer_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/time/time.h"

namespace rm {

bool SkillCastDesyncBufferManager::TryCast(ActiveBufferCategory category, const Trackable& caster) {
    if (category == ActiveBufferCategory::None) return true;
    Category& slot = Find(category);
    const float now = Time::Now();
    // The queue must be empty too, or a newcomer could overtake. With a spacing of 0.1, A casts at
    // 2.00 and B is queued at 2.02; if A asks first at 2.11 it goes behind B, which then casts and
    // moves the slot to 2.21.
    if (now >= slot.nextAllowedTime && slot.pendingQueue.empty()) {
        slot.nextAllowedTime = now + slot.bufferDelay;
        return true;
    }
    const Handle asker = caster.Lifetime();
    if (std::ranges::find(slot.pendingQueue, asker) == slot.pendingQueue.end()) slot.pendingQueue.push_back(asker);
    // A caster that is gone can never take its turn, so it must not hold the others up.
    std::erase_if(slot.pendingQueue, [](const Handle& waiting) { return !waiting.IsAlive(); });
    if (slot.pendingQueue.front() != asker || now < slot.nextAllowedTime) return false;
    slot.pendingQueue.erase(slot.pendingQueue.begin());
    slot.nextAllowedTime = now + slot.bufferDelay;
    return true;
}

float SkillCastDesyncBufferManager::GetBufferDelayForCategory(ActiveBufferCategory category) {
    const auto& categories = Categories();
    const auto found = std::ranges::find(categories, category, &Category::category);
    return found == categories.end() ? 0 : found->bufferDelay;
}

// Leaves each category's spacing as it is.
void SkillCastDesyncBufferManager::Reset() {
    for (Category& slot : Categories()) {
        slot.nextAllowedTime = 0;
        slot.pendingQueue.clear();
    }
}

// Throws for `None` as well, so `TryCast` must let that one through before it looks here.
SkillCastDesyncBufferManager::Category& SkillCastDesyncBufferManager::Find(ActiveBufferCategory category) {
    auto& categories = Categories();
    const auto found = std::ranges::find(categories, category, &Category::category);
    if (found == categories.end()) {
        throw std::out_of_range("No cast spacing for category " + std::to_string(static_cast<int>(category)));
    }
    return *found;
}

std::array<SkillCastDesyncBufferManager::Category, 4>& SkillCastDesyncBufferManager::Categories() {
    static std::array<Category, 4> categories = [] {
        std::array<Category, 4> made{{{ActiveBufferCategory::Piercing},
                                      {ActiveBufferCategory::Slash},
                                      {ActiveBufferCategory::Explosive},
                                      {ActiveBufferCategory::SelfTarget}}};
        for (Category& slot : made) slot.pendingQueue.reserve(queueCapacity);
        return made;
    }();
    return categories;
}

}  // namespace rm
