#include <memory>

#include "content/fight/enemy_templates.h"
#include "content/gameplay/backpack_items.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_item_template_data.h"
#include "run/events/sleep_config_file.h"
#include "run/stage/stage_file.h"
#include "support/engine_test.h"
#include "support/shipped_stages.h"

namespace rm {
namespace {

using BattleContentTest = EngineTest;

TEST_F(BattleContentTest, TheShippedBattlesNameTheGamesOwnItemsAndEnemies) {
    const ShippedStages shipped;
    EXPECT_TRUE(shipped.file->Database().GetStageById(0)->MergeSystemSettings());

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
