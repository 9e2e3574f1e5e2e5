#include <memory>

#include "content/fight/enemy_templates.h"
#include "content/gameplay/backpack_items.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_item_template_data.h"
#include "run/events/sleep_config_file.h"
#include "run/stage/stage_file.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using BattleContentTest = EngineTest;

TEST_F(BattleContentTest, TheShippedBattlesNameTheGamesOwnItemsAndEnemies) {
    const Template battle{"battle", {}}, wave{"wave", {}}, boss{"boss", {}}, shop{"shop", {}};
    const Template expedition{"expedition", {}}, sleep{"sleep", {}};
    StageFile::Events events;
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
    const std::unique_ptr<MergeGridSO> grid = BackpackItemDatabase::Get().Grid().Copy();
    events.grid = grid.get();
    const SleepConfigFile nights(JsonNode::Load(SleepConfigFile::file));
    for (const auto& [name, config] : nights.Configs()) events.configs.Add(name, config);

    StageFile file(JsonNode::Load(StageFile::file), events);
    EXPECT_TRUE(file.Database().GetStageById(0)->MergeSystemSettings());

    // The items tell the battle their tier and the next, so that an offer can come a tier up.
    const MergeItemTemplateData* bomb = MergeItemTemplateData::Of(BackpackItemTemplate("bomb", 3));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->itemID, "bomb");
    EXPECT_EQ(bomb->tier, MergeableMergeItem::Tier::Three);
    EXPECT_EQ(bomb->nextTier, &BackpackItemTemplate("bomb", 4));
    EXPECT_FALSE(MergeItemTemplateData::Of(BackpackItemTemplate("bomb", 4))->CanRaiseTier());
    EXPECT_EQ(MergeItemTemplateData::Of(CellPieceTemplate("cell_single")), nullptr);
}

}  // namespace
}  // namespace rm
