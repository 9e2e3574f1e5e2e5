/*
 * Renders two items one after the other into the same slot and checks which child objects are
 * active and what they hold. Because the slot is reused, the second half also proves that a render
 * clears what the one before it switched on. The last case passes an object with no slot modules
 * and expects a refusal.
 */
#include <gmock/gmock.h>

#include "foundation/modules/modular_scene_object.h"
#include "items/item_slot_renderer.h"
#include "support/engine_test.h"
#include "ui/reward_items.h"

namespace rm {
namespace {

class ItemSlotRendererTest : public EngineTest {
protected:
    RewardItems items;
};

TEST_F(ItemSlotRendererTest, ASlotShowsTheTierItsSubTierAndOnlyACountAboveZero) {
    ModularSceneObject& slot = AddBareSlot(Builder(SceneObject::Create("slot")).Size({136, 136}));
    const auto shown = [&](const char* id) { return slot.Object().FindChild(id)->IsActiveSelf(); };

    ItemSlotRenderer::Render(slot, items.moonbeam, 0);
    EXPECT_EQ(slot.GetModule<GOModuleButton>("slot-frame")->image->sprite, &Sprite::Get("ui/slot_tier5"));
    EXPECT_EQ(slot.GetModule<GOModuleImage>("item-icon")->image->sprite, items.moonbeam.icon);
    EXPECT_EQ(slot.GetModule<GOModuleText>("sub-tier")->text->Content(), "4");
    EXPECT_TRUE(shown("sub-tier"));
    EXPECT_TRUE(shown("s-grade-icon"));
    EXPECT_FALSE(shown("qty")) << "a count of 0 is not shown";
    EXPECT_FALSE(shown("category-icon")) << "guns have no category art here";

    // The slot still carries the moonbeam's state, with sub-tier and s-grade-icon active, so these
    // checks fail if Render merely switches children on.
    ItemSlotRenderer::Render(slot, items.mittens, 3);
    EXPECT_FALSE(shown("sub-tier"));
    EXPECT_FALSE(shown("s-grade-icon"));
    EXPECT_TRUE(shown("category-icon"));
    EXPECT_EQ(slot.GetModule<GOModuleText>("qty")->text->Content(), "3");
    EXPECT_TRUE(shown("qty"));

    ModularSceneObject& bare = Builder(SceneObject::Create("bare")).Add<ModularSceneObject>();
    EXPECT_THROW(ItemSlotRenderer::Render(bare, items.mittens, 1), std::invalid_argument);
}

}  // namespace
}  // namespace rm
