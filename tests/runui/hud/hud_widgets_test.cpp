/*
 * Checks how the smaller HUD widgets lend out, animate and put away what they show: missile danger
 * icons, timed pickup slots, the revival flash and the enemy warning banner. Each test builds its
 * widget on the inactive canvas, fills in its references, calls `Start` and then drives it through
 * its own methods. Icons and slots are reused, so those tests follow one from free to taken and
 * back to free.
 */
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite.h"
#include "engine/texts/localization.h"
#include "hud_fixture.h"
#include "run/events/battle_enemy_warning_so.h"
#include "runui/hud/missile_danger_pool_ui.h"
#include "runui/hud/revival_blink_ui.h"
#include "runui/hud/timed_slot_item_ui.h"
#include "runui/hud/timed_slots_ui.h"
#include "runui/hud/warning_ui.h"

namespace rm {
namespace {

using HudWidgetsTest = HudTest;

TEST_F(HudWidgetsTest, DangerIconsAreLentWhileFreeAndNoneWhenAllAreOut) {
    SceneObject& row = SceneObject::Create("dangers", canvas);
    row.Add<RectLayout>();
    for (int i = 0; i < 2; ++i) {
        SceneObject& slot = SceneObject::Create("icon", row);
        slot.Add<RectLayout>();
        auto& icon = slot.Add<MissileDangerIconUI>();
        icon.iconAlert = SceneObject::Create("alert", slot).Add<Image>();
        icon.iconLock = SceneObject::Create("lock", slot).Add<Image>();
        // The icons begin switched off, which is how a free one looks. No call hands them to the
        // pool, so it has to find them under its own row.
        slot.SetActive(false);
    }
    MissileDangerPoolUI& dangers = row.Add<MissileDangerPoolUI>();
    Start();
    EXPECT_EQ(MissileDangerPoolUI::instance, Ref(dangers));

    const Ref<MissileDangerIconUI> first = dangers.RequestLinearObject();
    ASSERT_TRUE(first);
    // The test switches each lent icon on itself, in the borrower's place, before it asks for
    // another. With both of them on, a third request must come back empty.
    first->Object().SetActive(true);
    const Ref<MissileDangerIconUI> second = dangers.RequestLinearObject();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    second->Object().SetActive(true);
    EXPECT_FALSE(dangers.RequestLinearObject()) << "All out: the launcher shows none";

    // Locking swaps the two pictures and the reset swaps them back. `IsActiveSelf` reads a
    // picture's own flag, so the checks hold whether or not the icon above it is active.
    first->LockMissile();
    EXPECT_FALSE(first->iconAlert->Object().IsActiveSelf());
    EXPECT_TRUE(first->iconLock->Object().IsActiveSelf());
    first->ResetToDefault();
    EXPECT_TRUE(first->iconAlert->Object().IsActiveSelf());
    EXPECT_FALSE(first->iconLock->Object().IsActiveSelf());
    EXPECT_EQ(dangers.RequestLinearObject(), first) << "Reset, it is free again";
}

TEST_F(HudWidgetsTest, ATimedSlotPopsInAndFreesItselfOnceShrunkAway) {
    auto& slots = Add<TimedSlotsUI>("slots");
    for (int i = 0; i < 2; ++i) {
        auto& slot = Add<TimedSlotItemUI>("slot");
        slot.icon = AddImage("icon");
        slot.fillBar = AddImage("bar");
        slot.Object().SetActive(false);
        // The position in this list is the slot's ID, so the two slots are 0 and 1.
        slots.pickupSlots.emplace_back(&slot);
    }
    Start();
    // Dereferenced unchecked, which holds only while a slot is free: with none left the result is
    // empty, as checked further down.
    TimedSlotItemUI& first = *slots.GetPickupSlot();
    const Sprite& star = Sprite::Get("effects/star");
    first.Show(&star);
    EXPECT_TRUE(first.IsShown());
    EXPECT_EQ(first.icon->sprite, &star);
    EXPECT_EQ(slots.GetFreePickupSlotID(), 1);
    // Short enough to land in the middle of the pop, while the scale is still away from 1.
    RunFor(0.1);
    EXPECT_NE(first.Object().LocalScale(), Vec3(1)) << "It pops";
    first.UpdateBarValue(0.25f);
    EXPECT_EQ(first.GetBarValue(), 0.25f);

    // Takes the last free slot, with no sprite at all. From here the ID lookup answers -1.
    slots.pickupSlots[1]->ShowNoAnimation(nullptr);
    EXPECT_EQ(slots.GetFreePickupSlotID(), -1);
    EXPECT_FALSE(slots.GetPickupSlot());
    first.Hide();
    EXPECT_EQ(slots.GetFreePickupSlotID(), -1) << "Still shrinking";
    // A slot is taken until its shrinking ends, so no new pickup can land on one that is still
    // vanishing. The extra 0.05 s carries the clock past the end.
    RunFor(TimedSlotItemUI::hideSeconds + 0.05);
    EXPECT_FALSE(first.IsShown());
    EXPECT_EQ(slots.GetFreePickupSlotID(), 0);
}

TEST_F(HudWidgetsTest, TheRevivalFlashFadesOutAndPutsItsColourBack) {
    auto& blink = Add<RevivalBlinkUI>("blink");
    blink.image = AddImage("flash");
    // Off beforehand, so that finding it enabled later can only be the work of `Animate`.
    blink.image->SetEnabled(false);
    Start();
    blink.Animate();
    EXPECT_TRUE(blink.image->IsEnabled());
    RunFor(RevivalBlinkUI::fadeSeconds / 2);
    EXPECT_LT(blink.image->color.a, 1);
    // With the half before it this makes one and a half fades, well past the end. The colour must
    // be white again by then, or the next flash would start from the faded alpha.
    RunFor(RevivalBlinkUI::fadeSeconds);
    EXPECT_FALSE(blink.image->IsEnabled());
    EXPECT_EQ(blink.image->color, Color::White());
}

TEST_F(HudWidgetsTest, TheWarningShowsItsMessageAndTapeOnlyForABoss) {
    Localization::Load();
    AnimatorController controller;
    controller.AddState("warning", AnimationClip::Load("warning_banner"));
    auto& banner = Add<WarningUI>("banner");
    banner.canvas = banner.Object().Add<Canvas>();
    // Canvas and animator both start off, so each check below sees what `PlayAnimation` did.
    // Without a warning it must leave the canvas off.
    banner.canvas->SetEnabled(false);
    banner.warningDescriptionText = AddText("message");
    banner.yellowTapeRolls = {SceneObject::Create("tape", banner.Object())};
    auto& animator = banner.Object().Add<Animator>();
    animator.controller = &controller;
    animator.SetEnabled(false);
    banner.warningAnimator = animator;
    Start();

    banner.PlayAnimation(nullptr);
    EXPECT_FALSE(banner.canvas->IsEnabled());

    // The difficulty keeps its default, which is not `Boss`, so the banner plays with its tape
    // hidden.
    BattleEnemyWarningSO horde{"horde"};
    horde.message = {"System", "sys_time_left"};
    banner.PlayAnimation(horde);
    EXPECT_TRUE(banner.canvas->IsEnabled());
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_EQ(banner.warningDescriptionText->Content(), "left");
    EXPECT_FALSE(banner.yellowTapeRolls[0]->IsActiveSelf());

    BattleEnemyWarningSO king{"king"};
    king.difficulty = BattleDifficultySO::Type::Boss;
    king.message = horde.message;
    banner.PlayAnimation(king);
    EXPECT_TRUE(banner.yellowTapeRolls[0]->IsActiveSelf());
    banner.EndAnimation();
    EXPECT_FALSE(banner.canvas->IsEnabled());
    EXPECT_FALSE(animator.IsEnabled());
}

}  // namespace
}  // namespace rm
