#include "content/gameplay/combat_text_pool.h"

#include "content/gameplay/hud_content.h"

namespace rm {

namespace {
/// Enough for a crowd struck at once by a piercing shot, each hit with its number.
constexpr int textsKept = 40;
}  // namespace

ObjectPoolCombatText& BuildCombatTextPool(Builder root) {
    auto& pool = root.Add<ObjectPoolCombatText>();
    pool.itemTemplate = &Hud().combatText;
    pool.maxPoolSize = textsKept;
    pool.prewarm = true;
    pool.prewarmAmount = textsKept / 2;
    pool.channel = &Hud().combatTexts;
    return pool;
}

}  // namespace rm
