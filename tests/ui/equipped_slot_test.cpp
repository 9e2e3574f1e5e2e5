/*
 * Checks one equipment slot, the gloves, against the static inventory and loadout of
 * PlayerInformation: when it can level up, when its alert dot is lit, which pop-up it opens and
 * how a piece leaves and arrives. A test usually puts items into the inventory and loadout first
 * and then calls Start, which loads a scene with a slot built around a flat cost. Later changes to
 * the items or the loadout reach the slot by themselves, so the tests read it again without a
 * refresh. Running time is needed only for the swap animation.
 */
#include "ui/equipment/equipped_slot.h"

#include <gmock/gmock.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_slot_renderer.h"
#include "profile/player_information.h"
#include "support/engine_test.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/equipment/slot_info_equipped_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/reward_items.h"

namespace rm {
namespace {

/// Longer than a swap's leave and arrive together.
constexpr double swapSeconds = 1;

/// The gloves slot as the equipment page holds it, over the profile's loadout and inventory, paid for in
/// "blueprint_gloves" by a cost curve that a test sets. Pop-up requests are recorded, not shown.
class EquippedSlotTest : public EngineTest {
protected:
    EquippedSlotTest() {
        AlertBubbleManager::ResetState();
        PlayerInformation::inventory = std::make_unique<Inventory>();
        PlayerInformation::loadout = std::make_unique<PlayerLoadoutInfo>();
        // At 1 the multiplier leaves the curve's value as the cost, so the tests can reason with
        // the curve alone.
        multiplier.SetValueNoEventPropagation(1);
        // The parameter is copied along with the template's address, so a test can look into it
        // after the request has returned.
        channel.OnRequestPushPopUpScreen.Add(this, [this](const Template* popUp, const std::any& parameter) {
            pushed.push_back(popUp);
            pushedParameters.push_back(parameter);
        });
    }
    // The scene goes first, because its slot follows the inventory and loadout that the next call
    // resets.
    ~EquippedSlotTest() override {
        UnloadEveryScene();
        PlayerInformation::ResetForTests();
        AlertBubbleManager::ResetState();
    }

    // Both ends of the curve have the same height, so the cost is the same at every level. The
    // slot is given a bare pointer to the curve, so an earlier scene must be unloaded before this
    // is called again. The counter gives each scene a name of its own.
    EquippedSlot& Start(float cost) {
        curve = std::make_unique<AnimationCurveVariable>("cost", Curve::Through({{0, cost}, {100, cost}}));
        EquippedSlot* made = nullptr;
        LoadScene([&](SceneBuilder& scene) { made = &Build(scene.Root("slots")); }, "Slot " + std::to_string(++loads));
        return *made;
    }

    // Sets up two widgets: one shows the piece that is leaving and fades through its CanvasGroup,
    // the other shows the piece being worn. The worn one also needs the level text and the alert
    // dot, which are found by their IDs.
    EquippedSlot& Build(Builder root) {
        const Builder box = root.Box("slot_gloves");
        auto& made = box.Add<EquippedSlot>();
        made._equippedSlotClass = "gloves";
        made._blueprintID = "blueprint_gloves";
        made._titleLocalized = {.table = "Items", .key = "class_gloves"};
        made._popUpChannelSO = &channel;
        made._slotInfoEquippedPopUpScreen = &ordinaryPopUp;
        made._slotInfoEquippedPopUpScreen_SGrade = &sGradePopUp;
        made._levelCostCurveVariable = curve.get();
        made._materialMultiplierVariable = &multiplier;
        made._slotEmpty = box.Box("empty").Object();
        const Builder leaving = box.Box("leaving");
        made._itemSlotUnequipped = &AddBareSlot(leaving);
        made._itemSlotUnequippedCG = &leaving.Add<CanvasGroup>();
        const Builder worn = box.Box("worn");
        ModularSceneObject& widget = AddBareSlot(worn);
        AddSlotPart<GOModuleText, Text>(widget, EquippedSlot::ID_LEVEL.c_str());
        const Builder dot = worn.Box(EquippedSlot::ID_ALERT_BUBBLE);
        auto& module = dot.Add<GOModuleAlertBubble>(EquippedSlot::ID_ALERT_BUBBLE);
        module.alertBubbleComponent = &dot.Add<AlertBubbleComponent>();
        // The widget's parts are looked up through this list, so the dot, added by hand here, has
        // to be entered in it as well.
        widget.modules.push_back(&module);
        made._itemSlotEquipped = &widget;
        return made;
    }

    // The counter runs on across calls and tests, so two stacks of the same item never share an
    // instance id.
    static Inventory::ItemPtr Own(const std::string& id, const std::string& itemClass, int quantity) {
        static int next = 0;
        return PlayerInformation::inventory->AddNewItem({.ItemId = id,
                                                         .ItemInstanceId = id + "-" + std::to_string(++next),
                                                         .ItemClass = itemClass,
                                                         .RemainingUses = quantity},
                                                        true);
    }

    // Looked up afresh on each call, since the first test replaces the whole loadout between its
    // cases.
    static PlayerLoadoutInfo::EquippedSlot& Gloves() { return *PlayerInformation::loadout->GetEquippedSlot("gloves"); }

    static Button& FrameButton(const EquippedSlot& slot) {
        return *slot.ItemSlotEquipped()->GetModule<GOModuleButton>(ItemSlotRenderer::ID_FRAME_CB)->button;
    }

    static std::string LevelText(const EquippedSlot& slot) {
        return slot.ItemSlotEquipped()->GetModule<GOModuleText>(EquippedSlot::ID_LEVEL)->text->Content();
    }

    RewardItems items;
    std::unique_ptr<AnimationCurveVariable> curve;
    CustomVariables::IntVariable multiplier{"multiplier"};
    // Both templates build nothing: a test compares their addresses to tell which pop-up was asked
    // for.
    Template ordinaryPopUp{"equipped", [](Builder) {}};
    Template sGradePopUp{"equipped s-grade", [](Builder) {}};
    PopUpChannelSO channel{"pop-ups"};
    std::vector<const Template*> pushed;
    std::vector<std::any> pushedParameters;
    int loads = 0;
};

TEST_F(EquippedSlotTest, ALevelCostsTheCurveRoundedHalfToEven) {
    struct Case {
        float curveValue;
        int held;
        bool canLevel;
    };
    // 2.5 rounds to 2, so 2 blueprints pay; rounding half up would ask for 3. 3.5 rounds to 4, so
    // 3 are too few and 4 are enough. Both values are exact in a float, so they are true halves.
    for (const Case& c : {Case{2.5f, 2, true}, Case{3.5f, 3, false}, Case{3.5f, 4, true}}) {
        Gloves().EquipItem(Own("gloves_mittens", "gloves", 1));
        Own("blueprint_gloves", "blueprint", c.held);
        EquippedSlot& slot = Start(c.curveValue);
        EXPECT_EQ(slot.CanLevelUp(), c.canLevel) << c.curveValue << " with " << c.held;
        EXPECT_EQ(slot.IsAlerting(), c.canLevel);
        // Each case needs a clean start. Without a new inventory the blueprints would pile up, and
        // the second case would hold 2 + 3 = 5 against a cost of 4. The scene is unloaded before
        // the data its slot uses is replaced.
        UnloadEveryScene();
        PlayerInformation::inventory = std::make_unique<Inventory>();
        PlayerInformation::loadout = std::make_unique<PlayerLoadoutInfo>();
    }
}

TEST_F(EquippedSlotTest, TheDotFollowsTheBlueprintsAndStopsAtTheLastLevel) {
    Gloves().EquipItem(Own("gloves_mittens", "gloves", 1));
    Gloves().AddLevel(97);
    const Inventory::ItemPtr blueprints = Own("blueprint_gloves", "blueprint", 5);
    EquippedSlot& slot = Start(10);
    EXPECT_FALSE(slot.IsAlerting()) << "5 blueprints do not pay 10";
    // The text is one above the stored level: 97 reads as 98.
    EXPECT_EQ(LevelText(slot), "Level 98");

    Own("blueprint_gun", "blueprint", 50);
    EXPECT_FALSE(slot.IsAlerting()) << "another slot's blueprints change nothing";
    // 5 + 5 = 10 meets the cost exactly, and that is enough. The dot follows the quantity without
    // a reload.
    blueprints->AddQuantity(5);
    EXPECT_TRUE(slot.IsAlerting());

    Gloves().AddLevel(1);
    EXPECT_TRUE(slot.CanLevelUp()) << "level 98, shown as 99, can still rise";
    EXPECT_EQ(LevelText(slot), "Level 99");
    // The 10 blueprints are still there and still cover the cost, so it is the level alone that
    // ends the alert.
    Gloves().AddLevel(1);
    EXPECT_FALSE(slot.CanLevelUp()) << "99, shown as 100, is the last";
    EXPECT_FALSE(slot.IsAlerting());
}

TEST_F(EquippedSlotTest, AnEmptySlotNeverAlerts) {
    // Far more than the cost of 1, so only the missing piece can keep the slot quiet.
    Own("blueprint_gloves", "blueprint", 100);
    EquippedSlot& slot = Start(1);
    EXPECT_FALSE(slot.IsAlerting());
    EXPECT_TRUE(slot._slotEmpty->IsActiveSelf());
}

TEST_F(EquippedSlotTest, TheWornPieceOpensItsPopUpButNotWhileItArrives) {
    const Inventory::ItemPtr mittens = Own("gloves_mittens", "gloves", 1);
    Gloves().EquipItem(mittens);
    Gloves().AddLevel(4);
    EquippedSlot& slot = Start(10);
    EXPECT_FALSE(slot._slotEmpty->IsActiveSelf());
    // Raised on the button directly, so no pointer or canvas is involved.
    FrameButton(slot).onClick.Raise();
    ASSERT_THAT(pushed, testing::ElementsAre(&ordinaryPopUp));
    // This form of any_cast throws if the request carried a parameter of another type, which fails
    // the test.
    const auto& params = std::any_cast<const SlotInfoEquippedPopUpScreen::InfoParams&>(pushedParameters[0]);
    EXPECT_EQ(params.item->ID(), "gloves_mittens");
    EXPECT_EQ(params.slotId, "gloves");
    EXPECT_EQ(params.materialId, "blueprint_gloves");
    EXPECT_EQ(params.title, "Gloves");
    // The curve is flat at 10, so any level gives that cost; the check is that the slot's own
    // curve was passed on.
    EXPECT_FLOAT_EQ(params.levelCostCurve.Evaluate(5), 10);

    Gloves().UnequipItem();
    EXPECT_TRUE(slot._slotEmpty->IsActiveSelf()) << "unequipping leaves the empty look";
    // The empty look is there at once, while the leaving piece is switched off only after its
    // animation, so the time has to run first.
    RunFor(swapSeconds);
    EXPECT_FALSE(slot._itemSlotUnequipped->Object().IsActiveSelf()) << "the leaving piece has gone";

    Gloves().EquipItem(mittens);
    // Just enough to begin the arrival. The button must be off during it, or a tap could open the
    // pop-up for a piece still on its way.
    RunFrames();
    EXPECT_FALSE(FrameButton(slot).Interactable()) << "off until the piece has landed";
    RunFor(swapSeconds);
    EXPECT_TRUE(FrameButton(slot).Interactable());
    EXPECT_FALSE(slot._slotEmpty->IsActiveSelf());
    // Parent and scale are read after the full swap time, when the piece must have ended where a
    // slot at rest has it.
    EXPECT_EQ(slot.ItemSlotEquipped()->Object().Parent().Get(), &slot.Object()) << "back in its slot";
    EXPECT_FLOAT_EQ(slot.ItemSlotEquipped()->Object().LocalScale().x, 1) << "at full size once it has landed";
}

}  // namespace
}  // namespace rm
