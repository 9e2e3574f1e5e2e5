/*
 * Joins the stage file to the game's content. `GameEvents` gathers, by name, the templates, items
 * and enemies that the file may refer to; the constructor reads the file against them, checks the
 * backpacks and then sets the stage pictures. `Shipped` keeps the one catalogue of the game's own
 * file, and `LoadShippedStages` passes its stages to the shared database.
 */
#include "content/gameplay/stage_catalogue.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>

#include "content/fight/enemy_balance.h"
#include "content/fight/enemy_templates.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/stage_event_templates.h"
#include "content/gameplay/wave_event.h"
#include "content/main_menu/world_tab.h"
#include "content/shared_assets.h"
#include "items/item_database_file.h"
#include "merge/backpack_item_database.h"

namespace rm {
namespace {

/// The highest tier an item reaches by merging.
constexpr int topTier = 4;

}  // namespace

StageCatalogue& StageCatalogue::Shipped() {
    static StageCatalogue shipped(JsonNode::Load(StageFile::file));
    return shipped;
}

// `grid` has to stay declared before `file`: members are made in that order, and reading the file
// already needs the grid. It is a copy, so the catalogue does not work on the item database's own
// grid.
StageCatalogue::StageCatalogue(const JsonNode& source)
    : grid(BackpackItemDatabase::Get().Grid().Copy()), file(source, GameEvents(grid.get())) {
    // The file may leave a stage's backpack out, but a run of it would have no bag to fight from.
    const JsonNode stages = source["stages"];
    // A stage's id is taken to be its position in the file, so `stages[i]` and the stage with id i
    // are the same one, counted from 0.
    for (std::size_t i = 0; i < stages.Size(); ++i) {
        if (!file.Database().GetStageById(static_cast<int>(i))->MergeSystemSettings()) {
            stages[i].Fail(
                fmt::format("has no backpack, and a run plays with one (stage '{}')", stages[i]["name"].String()));
        }
    }
    SetStagePictures(file.Database());
}

// Static, because the constructor calls it before `file` exists.
StageFile::Events StageCatalogue::GameEvents(Ref<MergeGridSO> grid) {
    const StageEventKinds& kinds = StageEventTemplates();
    StageFile::Events events{.templatesByKind = kinds.templatesByKind,
                             .configs = kinds.configs,
                             .configTests = kinds.configTests,
                             .grid = grid};
    // Each item is entered once per tier, 1 to 4, under its template's own name, so the file picks
    // the tier by that name.
    for (const BackpackItemData& item : BackpackItemDatabase::Get().Items()) {
        for (int tier = 1; tier <= topTier; ++tier) {
            const Template& made = BackpackItemTemplate(item.id, tier);
            events.mergeItems.Add(made.Name(), &made);
        }
    }
    for (const Ref<ItemDefinition>& item : ItemDatabaseFile::Shipped().items) {
        if (item->GetCategory() == Category::chest_key) events.chestItems.push_back(item->name);
    }
    for (const CellPieceData& piece : BackpackItemDatabase::Get().CellPieces()) {
        events.mergeItems.Add(piece.id, &CellPieceTemplate(piece.id));
    }
    // By reference, since the sources keep pointers into the kinds; those must stay in place as
    // long as the events are used.
    for (EnemyKind& kind : Enemies().kinds) {
        StageFile::WaveEnemySource source;
        // A battle's wave boss is made for its wave, never taken from a pool.
        if (kind.IsPooled()) {
            source.pool = &kind.pool;
        } else {
            source.enemyTemplate = &kind.enemyTemplate;
        }
        events.waveEnemies.Add(kind.balance.name, source);
    }
    events.waveEvents = WaveEventTemplates();
    return events;
}

// The list is filled only while empty, so later calls leave it as it is. If reading throws,
// neither the list nor the static catalogue is set, and the next call reads the file again.
StageDatabase& LoadShippedStages() {
    StageDatabase& stages = Assets().stages;
    if (stages.stages.empty()) stages.stages = StageCatalogue::Shipped().Database().GetAllStages();
    return stages;
}

}  // namespace rm
