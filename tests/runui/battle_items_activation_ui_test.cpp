/*
 * Checks the bar of item slots shown during a fight: how placed items are dealt to slots, how a
 * slot's shade follows its skill's cooldown, and which frame goes with each tier. Place builds an
 * item with its own caster and adds the pair to the casters map, which a test then hands to the
 * bar's Initialize. After that the slots are read directly, with frames run in between where the
 * shade has to follow a running skill.
 */
#include "runui/battle_items_activation_ui.h"

#include "combat/combat_fixture.h"
#include "combat/skills/skill_base.h"
#include "combat/skills/skill_level_manager.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "merge/active_merge_item.h"
#include "runui/battle_item_activation.h"
#include "runui/battle_panel_fixture.h"

namespace rm::battle_panel {
namespace {

class BattleItemsActivationUITest : public BattlePanelTest {
protected:
    BattleItemsActivationUITest() {
        LoadPanel();
        // As in the fight.
        panel->Object().SetActive(true);
        Bar().Object().SetActive(true);
    }
    // The items are created by the test itself and not under the panel, so they are destroyed
    // here, before the base fixture unloads its scene and runs its last frames.
    ~BattleItemsActivationUITest() override {
        for (const Ref<SceneObject>& object : made) Destroy(object);
    }

    /// A placed item of the tier, and its caster with a skill of two seconds' cooldown.
    void Place(MergeableMergeItem::Tier tier) {
        // Each call adds one pair to the map, so its size gives every item a different name.
        SceneObject& object = SceneObject::Create("item " + std::to_string(casters.size()));
        made.emplace_back(&object);
        auto& item = object.Add<ActiveMergeItem>();
        item.tier = tier;
        item.icon = &Sprite::Get("items/bomb");
        // The short cast and the two-second cooldown are the numbers behind the shade values
        // expected below.
        PlainSkill& skill = object.Add<PlainSkill>();
        skill.duration = 0.1f;
        skill.cooldown = 2;
        auto& caster = object.Add<SkillLevelManager>();
        caster.skill = &skill;
        casters.Add(&item, &caster);
    }

    BattleItemsActivationUI& Bar() const { return *panel->battleItemsActivationUI; }
    bool Shown(std::size_t slot) const { return Bar().battleItemActivations[slot]->Object().IsActiveSelf(); }

    BattleItemsActivationUI::CasterMap casters;
    std::vector<Ref<SceneObject>> made;
};

TEST_F(BattleItemsActivationUITest, EachPlacedItemTakesASlotWhileSlotsLast) {
    Place(MergeableMergeItem::Tier::Three);
    Place(MergeableMergeItem::Tier::One);
    Bar().Initialize(casters);
    EXPECT_EQ(Bar().activeBattleItemActivations.size(), 2u);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    // Slots follow the order of placing: the tier-three item came first, so slot 0 carries its
    // frame.
    EXPECT_EQ(Bar().battleItemActivations[0]->frameImage->sprite, Bar().tierThreeRarityFrameSprite);
    EXPECT_EQ(Bar().battleItemActivations[0]->itemIconImage->sprite, &Sprite::Get("items/bomb"));

    while (casters.size() < Bar().battleItemActivations.size() + 2) Place(MergeableMergeItem::Tier::Four);
    // The bar is initialized again with two more items than it has slots. The active list must end
    // up at the slot count, so earlier entries are replaced and not added to, and the surplus
    // items get no slot.
    Bar().Initialize(casters);
    EXPECT_EQ(Bar().activeBattleItemActivations.size(), Bar().battleItemActivations.size());
    for (std::size_t slot = 0; slot < Bar().battleItemActivations.size(); ++slot) EXPECT_TRUE(Shown(slot));
}

TEST_F(BattleItemsActivationUITest, ASlotsShadeIsTheShareOfTheCooldownLeft) {
    Place(MergeableMergeItem::Tier::Two);
    Bar().Initialize(casters);
    Image& shade = *Bar().battleItemActivations[0]->overlayFillImage;
    // A frame has to pass for the slot to read its caster; with nothing cast yet the shade is
    // empty.
    RunFrames();
    EXPECT_EQ(shade.fillAmount, 0);

    SkillLevelManager& caster = *casters.begin()->second;
    // An ASSERT, because the shares below mean nothing if the cast is refused.
    ASSERT_TRUE(caster.GetCurrentSkill()->StartCasting(caster.Object().Add<QuietCaster>()));
    RunFor(0.2);
    // The cast takes 0.1 of the 0.2 seconds, so 0.1 of the cooldown is gone: 1.9 / 2 = 0.95. A
    // second later 0.9 / 2 = 0.45 is left, and after another the two seconds are over. The
    // tolerance of 0.03 allows for 0.06 seconds of frame rounding.
    EXPECT_NEAR(shade.fillAmount, 0.95f, 0.03f);
    RunFor(1);
    EXPECT_NEAR(shade.fillAmount, 0.45f, 0.03f);
    RunFor(1);
    EXPECT_EQ(shade.fillAmount, 0);
}

TEST_F(BattleItemsActivationUITest, OnlyFourTiersHaveAFrame) {
    EXPECT_EQ(Bar().GetSpriteFromTier(MergeableMergeItem::Tier::One), Bar().tierOneRarityFrameSprite);
    // A value outside the four tiers must throw and not yield some default frame.
    EXPECT_THROW(Bar().GetSpriteFromTier(static_cast<MergeableMergeItem::Tier>(5)), std::logic_error);
}

}  // namespace
}  // namespace rm::battle_panel
