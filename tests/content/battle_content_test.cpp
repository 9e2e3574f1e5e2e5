#include "content/fight/enemy_templates.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/stage_catalogue.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_item_template_data.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using BattleContentTest = EngineTest;

TEST_F(BattleContentTest, TheShippedBattlesNameTheGamesOwnItemsAndEnemies) {
    EXPECT_TRUE(StageCatalogue::Shipped().Database().GetStageById(0)->MergeSystemSettings());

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
