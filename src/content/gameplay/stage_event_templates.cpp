/*
 * Collects what the stage file may name as an event: templates by kind, a type test for the kinds
 * that need a configuration, and the configurations by name. Battle, noop and encounter templates
 * are members made here, while the others come from their own sources. The configurations of
 * nights, expeditions, bosses and the shop are merged into one map.
 */
#include "content/gameplay/stage_event_templates.h"

#include "content/gameplay/battle_event.h"
#include "content/gameplay/boss_event.h"
#include "content/gameplay/expedition_event.h"
#include "content/gameplay/merchant_event.h"
#include "content/gameplay/sleep_event.h"
#include "content/gameplay/stage_events.h"
#include "engine/assets/json_node.h"
#include "engine/core/immortal.h"
#include "run/events/shop_file.h"
#include "run/events/sleep_config_file.h"
#include "run/events/stage_system_config_boss.h"
#include "run/events/stage_system_config_shop.h"
#include "run/events/stage_system_config_sleep.h"
#include "run/expedition/expedition_file.h"
#include "run/expedition/stage_system_config_expedition.h"

namespace rm {
namespace {

const SleepConfigFile& ShippedNights() {
    static const SleepConfigFile nights(JsonNode::Load(SleepConfigFile::file));
    return nights;
}

}  // namespace

StageEventKinds::StageEventKinds()
    : battle("battle", [](Builder root) { BuildBattleEvent(root); }),
      noop("noop", [](Builder root) { BuildNoopEvent(root); }),
      encounter("encounter", [](Builder root) { BuildEncounterEvent(root); }) {
    // The maps hold addresses of this object's own members, which is why it must not be copied. A
    // kind's name has to be spelt the same here and in `configTests`.
    templatesByKind.Add("battle", &battle);
    templatesByKind.Add("expedition", &ExpeditionEventTemplate());
    templatesByKind.Add("sleep", &SleepEventTemplate());
    templatesByKind.Add("noop", &noop);
    templatesByKind.Add("encounter", &encounter);
    templatesByKind.Add("boss", &BossEventTemplate());
    templatesByKind.Add("shop", &MerchantEventTemplate());

    // "noop" and "encounter" have no test, since they take no configuration. The other kinds each
    // accept one config type, so a boss event cannot be given a shop's config.
    configTests.Add("battle", &StageFile::IsOf<StageSystemConfigBattle>);
    configTests.Add("expedition", &StageFile::IsOf<StageSystemConfigExpedition>);
    configTests.Add("sleep", &StageFile::IsOf<StageSystemConfigSleep>);
    configTests.Add("boss", &StageFile::IsOf<StageSystemConfigBoss>);
    configTests.Add("shop", &StageFile::IsOf<StageSystemConfigShop>);

    // All four sources share one map, so a configuration's name has to be unique across them, not
    // just within its own file.
    for (const auto& [name, config] : ShippedNights().Configs()) configs.Add(name, config);
    for (const auto& [name, config] : ShippedExpeditions().Configs()) configs.Add(name, config);
    for (const auto& [name, config] : BossConfigs()) configs.Add(name, config);
    for (const auto& [name, config] : ShippedShop().Configs()) configs.Add(name, config);
}

const StageEventKinds& StageEventTemplates() {
    return Immortal<StageEventKinds>();
}

}  // namespace rm
