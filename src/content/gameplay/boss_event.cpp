/*
 * Puts the boss stage event together and turns the boss book's fights into stage configs. Control
 * runs along channels: arenaReady starts the fight, the boss's arrival makes it hurtable and shows
 * its bar, and the end of its defeat animation ends the event. The channels are shared with the
 * scene, which raises arenaReady from outside.
 */
#include "content/gameplay/boss_event.h"

#include <deque>

#include "content/fight/boss_balance.h"
#include "content/fight/boss_templates.h"
#include "content/fight/enemy_templates.h"
#include "content/gameplay/boss_bar.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "run/boss/boss.h"
#include "run/boss/boss_fight.h"
#include "run/boss/boss_killable.h"
#include "run/events/boss_system.h"
#include "runui/boss/boss_fight_ui.h"

namespace rm {
namespace {

EventListener& Listen(EventListenerComponent& holder, GameEvent& event) {
    // The reference is for use at once: the callers wire the response in the same statement, so
    // none is held while a later call appends to the list.
    EventListener& listener = holder.eventListeners.emplace_back();
    listener.event = &event;
    return listener;
}

void BuildBossEvent(Builder root) {
    auto& event = root.Add<BossSystem>();
    event.icon = &Sprite::Get("icons/boss");
    event.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    BossEventChannels& channels = BossEventEvents();
    event.OnStarted = &channels.started;
    event.OnEnded = &channels.ended;
    BossFightUI& display = BuildBossBar(root.Child("display"));

    auto& answers = root.Add<EventListenerComponent>();
    Listen(answers, channels.arenaReady).response.Wire(&event, &BossSystem::StartBossFight);
    // The boss cannot be hurt on its way down, nor its bar shown before there is a boss to show.
    Listen(answers, BossEvents().bossEnteredArena).response.Wire(&display, [&display] {
        // The boss is looked up when the channel is raised, not when the event is built, so it
        // must be set by then.
        BossFight::boss->Killable()->SetAlive();
        display.ShowHealthBar();
    });
    Listen(answers, BossEvents().bossDefeatedAnimationOver).response.Wire(&event, &BossSystem::EndSystem);
}

struct BossFightConfigs {
    BossFightConfigs() {
        for (const auto& [name, fight] : BossBook::Get().fights) {
            StageSystemConfigBoss& config = owned.emplace_back(name);
            config._bossTemplate = &BossTemplate(fight.boss);
            config._stageBossBaseHealth = fight.health;
            config._stageBossBaseDamage = fight.damage;
            config._reward = fight.reward;
            byName.Add(name, &config);
        }
    }

    // A deque, since emplace_back leaves its earlier elements where they are: byName refers to
    // them, and a growing vector would move them away.
    std::deque<StageSystemConfigBoss> owned;
    OrderedMap<std::string, Ref<StageSystemConfig>> byName;
};

}  // namespace

// BuildBossEvent stores the addresses of these fields, so each call has to give the same object.
BossEventChannels& BossEventEvents() {
    return Immortal<BossEventChannels>();
}

const Template& BossEventTemplate() {
    static const Template event("boss", BuildBossEvent);
    return event;
}

const OrderedMap<std::string, Ref<StageSystemConfig>>& BossConfigs() {
    return Immortal<BossFightConfigs>().byName;
}

}  // namespace rm
