#include "support/shipped_stages.h"

#include "content/fight/enemy_templates.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/expedition_event.h"
#include "engine/assets/json_node.h"
#include "merge/backpack_item_database.h"
#include "run/expedition/expedition_file.h"

namespace rm {

ShippedStages::ShippedStages()
    : grid(BackpackItemDatabase::Get().Grid().Copy()), nights(JsonNode::Load(SleepConfigFile::file)) {
    for (const Template* kind : {&battle, &wave, &boss, &shop, &expedition, &sleep}) {
        events.templatesByKind.Add(kind->Name(), kind);
    }
    for (const BackpackItemData& item : BackpackItemDatabase::Get().Items()) {
        for (int tier = 1; tier <= 4; ++tier) {
            const Template& made = BackpackItemTemplate(item.id, tier);
            events.mergeItems.Add(made.Name(), &made);
        }
    }
    for (const CellPieceData& piece : BackpackItemDatabase::Get().CellPieces()) {
        events.mergeItems.Add(piece.id, &CellPieceTemplate(piece.id));
    }
    EnemyContent& enemies = Enemies();
    events.waveEnemies.Add("zombie", {.pool = &enemies.zombies});
    events.waveEnemies.Add("spitter", {.pool = &enemies.spitters});
    events.waveEnemies.Add("brute", {.pool = &enemies.brutes});
    events.waveEnemies.Add("moorKing", {.enemyTemplate = &enemies.moorKing});
    events.grid = grid.get();
    for (const auto& [name, config] : nights.Configs()) events.configs.Add(name, config);
    for (const auto& [name, config] : ShippedExpeditions().Configs()) events.configs.Add(name, config);
    file = std::make_unique<StageFile>(JsonNode::Load(StageFile::file), events);
}

}  // namespace rm
