/*
 * Puts a pool of health bars on a stretched box, with both template and channel taken from the
 * shared HUD content.
 */
#include "content/gameplay/enemy_health_bar_pool.h"

#include "content/gameplay/hud_content.h"

namespace rm {

namespace {
constexpr int barsKept = 30;
}  // namespace

ObjectPoolSimpleHealthBar& BuildEnemyHealthBarPool(Builder box) {
    auto& pool = box.Stretch().Add<ObjectPoolSimpleHealthBar>();
    pool.itemTemplate = &Hud().healthBar;
    pool.maxPoolSize = barsKept;
    pool.channel = &Hud().healthBars;
    return pool;
}

}  // namespace rm
