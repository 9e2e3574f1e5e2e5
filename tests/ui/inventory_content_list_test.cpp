/*
 * Checks how the equipment page's inventory list mirrors the player's pack and loadout. Tests put
 * entries into the global inventory and equip some of them, then start the list, which builds one
 * widget per equipment unit and one per blueprint stack. Later changes reach the running list
 * through inventory and loadout events, and the tests read back which widgets show, their order,
 * their dots and the reported height. Inventory, loadout and alert bubbles are global state, so
 * the fixture sets them up afresh and clears them afterwards.
 */
#include "ui/equipment/inventory_content_list.h"

#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "profile/player_information.h"
#include "support/engine_test.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/equipment/slot_info_unequipped_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/reward_items.h"

namespace rm {
namespace {

// Used for the widgets and for the list's own height setting, so the layout sums can be worked out
// by hand: a row takes 100 + 20, and a grid adds 40 once.
constexpr int slotHeight = 100;

/// A unit's widget: the bare slot with its better-equip dot.
void BuildPiece(Builder root) {
    ModularSceneObject& slot = AddBareSlot(root.Size(Vec2(slotHeight)));
    const Builder dot = root.Box(InventoryContentList::ID_BETTER_EQUIP);
    // The module goes into the slot's module list as well as onto the dot object, and it shares
    // its id with the dot's box.
    auto& module = dot.Add<GOModuleAlertBubble>(InventoryContentList::ID_BETTER_EQUIP);
    module.alertBubbleComponent = &dot.Add<AlertBubbleComponent>();
    slot.modules.push_back(&module);
}

// Blueprint stacks get no better-equip dot, so this is the bare slot alone.
void BuildStack(Builder root) {
    AddBareSlot(root.Size(Vec2(slotHeight)));
}

/// The list over the profile's inventory and loadout, as the equipment page holds it, with the registered items
/// of the reward fixture and two more helmets of the stag's tier. Pop-up requests are recorded, not shown.
class InventoryListTest : public EngineTest {
protected:
    // The two extra helmets are registered by address and are members of the fixture. The
    // inventory and loadout must exist before a test calls Own or Wear, since both dereference
    // them.
    InventoryListTest() {
        items.Define(headlamp, Category::helmet, Tier::T4, false, "equipment/helmet_headlamp");
        Item::Register(&headlamp);
        items.Define(zenith, Category::helmet, Tier::T4, false, "equipment/helmet_stag");
        // Lets the sorting test tell the special rule from the id rule: by id alone helmet_zenith
        // would come last of the three T4 helmets.
        zenith.isSpecialGrade = true;
        Item::Register(&zenith);
        AlertBubbleManager::ResetState();
        PlayerInformation::inventory = std::make_unique<Inventory>();
        PlayerInformation::loadout = std::make_unique<PlayerLoadoutInfo>();
        channel.OnRequestPushPopUpScreen.Add(this, [this](const Template* popUp, const std::any& parameter) {
            pushed.push_back(popUp);
            // Keeps a copy of the parameter, so a test can open it and call its callbacks after
            // the request has returned.
            pushedParameters.push_back(parameter);
        });
        channel.OnRequestPopPopUpScreen.Add(this, [this] { ++pops; });
    }
    // Scenes go first, so the list is torn down while the inventory, the loadout and the fixture's
    // templates and channel still exist. Only then is the global state reset.
    ~InventoryListTest() override {
        UnloadEveryScene();
        PlayerInformation::ResetForTests();
        AlertBubbleManager::ResetState();
    }

    /// Made now; it fills itself as the next frame starts it.
    InventoryContentList& MakeList() {
        const Builder root(SceneObject::Create("inventory"));
        // The references are filled in after the component is added, which works because the list
        // doesn't start until a frame runs. Tests use that gap to add loot before the start.
        auto& made = root.Add<InventoryContentList>();
        made.itemSlotNonStackableFull = &piece;
        made.itemSlotStackable = &stack;
        made.itemSlotHeight = slotHeight;
        made.equipmentContainer = &root.Box("pieces").Layout();
        made.separatorContainer = &root.Box("separator").Size({0, 50}).Layout();
        made.resourceContainer = &root.Box("blueprints").Layout();
        made.noItemsTextGO = root.Box("none").Object();
        made.popUpChannelSO = &channel;
        made.slotInfoUnequippedPopUpScreen = &ordinaryPopUp;
        made.slotInfoUnequippedPopUpScreen_SGrade = &sGradePopUp;
        // This event belongs to the class and not to one list, so it is subscribed to without the
        // instance.
        InventoryContentList::OnCalculatedLayouts.Add(this, [this](float height) { lastHeight = height; });
        return made;
    }

    // For tests that don't care about the time before the start: what they own and wear beforehand
    // is picked up by the first fill.
    InventoryContentList& Start() {
        InventoryContentList& made = MakeList();
        RunFrames();
        return made;
    }

    // Adds one entry holding quantity units. Without eventDispatch it is quiet setup for before
    // the list starts; with it the add is announced, as loot arriving under a running list is.
    static Inventory::ItemPtr Own(const std::string& id, const std::string& itemClass, int quantity,
                                  bool eventDispatch = false) {
        // Counts on across tests, so two entries of the same item still get different instance
        // ids, such as scope_spyglass-1 and scope_spyglass-2.
        static int next = 0;
        return PlayerInformation::inventory->AddNewItem({.ItemId = id,
                                                         .ItemInstanceId = id + "-" + std::to_string(++next),
                                                         .ItemClass = itemClass,
                                                         .RemainingUses = quantity},
                                                        eventDispatch);
    }

    // Puts the entry into the loadout slot of its own class. Only one unit of it counts as worn:
    // three spyglasses leave two on show.
    static void Wear(const Inventory::ItemPtr& entry) {
        PlayerInformation::loadout->GetEquippedSlot(entry->ClassId())->EquipItem(entry);
    }

    // Ids in the list's own order with hidden widgets left out, so one comparison covers both
    // sorting and visibility.
    static std::vector<std::string> Shown(const InventoryContentList& made) {
        std::vector<std::string> ids;
        for (const auto& slot : made.EquipmentSlots()) {
            if (slot->IsShown()) ids.push_back(slot->invItem->Id());
        }
        return ids;
    }

    // A widget without the dot module counts as not dotted instead of being dereferenced.
    static bool Dotted(const InventoryContentList::Slot& slot) {
        return slot.AlertBubbleBetterEquip && slot.AlertBubbleBetterEquip->IsAlerting();
    }

    // Reads the equipment root from the global bubble tree; a root that doesn't exist counts as
    // not alerting.
    static bool TabAlerts() {
        const auto root = AlertBubbleManager::GetRootBubble(AlertBubblePathName(AlertBubblePath::Equipment));
        return root && root->IsAlerting();
    }

    RewardItems items;
    ItemDefinitionEquipment headlamp{"helmet_headlamp"};
    /// Special, and of the stag's tier, with an id after it.
    ItemDefinitionEquipment zenith{"helmet_zenith"};
    Template piece{"piece", BuildPiece};
    Template stack{"stack", BuildStack};
    Template ordinaryPopUp{"unequipped", [](Builder) {}};
    Template sGradePopUp{"unequipped s-grade", [](Builder) {}};
    PopUpChannelSO channel{"pop-ups"};
    std::vector<const Template*> pushed;
    std::vector<std::any> pushedParameters;
    int pops = 0;
    // Starts at -1, a height the list doesn't report, so a reported 0 for an empty pack can be
    // told from no report at all.
    float lastHeight = -1;
};

TEST_F(InventoryListTest, EveryUnitHasAWidgetButTheWornOneIsHidden) {
    // One entry of three units makes three widgets, one of them hidden because it is worn. The
    // twelve blueprints share a single widget that shows its quantity as text.
    Wear(Own("scope_spyglass", "scope", 3));
    Own("blueprint_gloves", "blueprint", 12);
    InventoryContentList& list = Start();

    EXPECT_THAT(Shown(list), testing::ElementsAre("scope_spyglass", "scope_spyglass"));
    EXPECT_EQ(list.EquipmentSlots().size(), 3u) << "the worn unit keeps a hidden widget";
    EXPECT_EQ(list.ActiveCount(InventoryContentList::SLOT_EQUIPMENT_KEY), 2);
    EXPECT_EQ(list.ActiveCount(InventoryContentList::SLOT_BLUEPRINT_KEY), 1);
    EXPECT_EQ(list.ResourceSlots()[0]->itemSlot->GetModule<GOModuleText>("qty")->text->Content(), "12");
    EXPECT_TRUE(list.separatorContainer->Object().IsActiveSelf());
    EXPECT_FALSE(list.noItemsTextGO->IsActiveSelf());
    // One row of each: (100 + 20) + 40 twice, and the separator between.
    EXPECT_FLOAT_EQ(lastHeight, 160 + 50 + 160);
}

TEST_F(InventoryListTest, AGridIsAsTallAsItsRowsOfFive) {
    // Six pieces need two rows: 2 * 120 + 40 = 280. Five fit in one: 120 + 40 = 160. With none the
    // 40 is dropped too, so an empty grid takes no room.
    EXPECT_EQ(InventoryContentList::ContainerHeight(6, 100), 280);
    EXPECT_EQ(InventoryContentList::ContainerHeight(5, 100), 160);
    EXPECT_EQ(InventoryContentList::ContainerHeight(0, 100), 0);
}

TEST_F(InventoryListTest, AnEmptyPackSaysSoAndHidesTheBlueprintsPart) {
    InventoryContentList& list = Start();
    EXPECT_TRUE(list.noItemsTextGO->IsActiveSelf());
    EXPECT_FALSE(list.separatorContainer->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(lastHeight, 0);

    // Announced to the running list, so this checks that the handler ignores the chest class, not
    // merely that the list never heard of it.
    Own("chest_wooden", Constants::CHEST_CLASS, 1, true);
    EXPECT_TRUE(list.noItemsTextGO->IsActiveSelf()) << "a chest is not shown here, so the pack still looks empty";

    const Inventory::ItemPtr blueprints = Own("blueprint_gloves", "blueprint", 5, true);
    EXPECT_FALSE(list.noItemsTextGO->IsActiveSelf());
    EXPECT_TRUE(list.separatorContainer->Object().IsActiveSelf());
    PlayerInformation::inventory->RemoveItem(*blueprints);
    EXPECT_TRUE(list.noItemsTextGO->IsActiveSelf()) << "the last stack gone, the pack is empty again";
    EXPECT_EQ(list.ActiveCount(InventoryContentList::SLOT_BLUEPRINT_KEY), 0);
}

TEST_F(InventoryListTest, PiecesAreSortedByTierThenSpecialThenId) {
    // Added in an order unlike the expected one, so the result can't come from insertion order.
    // The class comes from each registered definition.
    for (const char* id :
         {"gloves_mittens", "helmet_stag", "scope_spyglass", "helmet_zenith", "gun_moonbeam", "helmet_headlamp"}) {
        Own(id, Item::Get(id)->Category(), 1);
    }
    InventoryContentList& list = Start();
    // T5_4 (54) leads; of the T4 helmets the special one comes first, the others by id.
    EXPECT_THAT(Shown(list), testing::ElementsAre("gun_moonbeam", "helmet_zenith", "helmet_headlamp", "helmet_stag",
                                                  "scope_spyglass", "gloves_mittens"));
    // The widgets' order under their parent has to match the slot list, or the grid would lay them
    // out in another order than the one sorted.
    for (std::size_t i = 0; i < list.EquipmentSlots().size(); ++i) {
        EXPECT_EQ(list.EquipmentSlots()[i]->itemSlot->Object().SiblingIndex(), static_cast<int>(i));
    }
    EXPECT_EQ(list.FindEquipmentSlot("helmet_stag"), list.EquipmentSlots()[3]->itemSlot);
    EXPECT_FALSE(list.FindEquipmentSlot("no_such_piece"));
}

TEST_F(InventoryListTest, APieceBetterThanItsSlotsItemHasARedDot) {
    Wear(Own("helmet_headlamp", "helmet", 1));
    Own("helmet_stag", "helmet", 1);    // The same tier.
    Own("scope_spyglass", "scope", 1);  // Its slot is empty.
    const Inventory::ItemPtr mittens = Own("gloves_mittens", "gloves", 1);
    InventoryContentList& list = Start();
    for (const auto& slot : list.EquipmentSlots()) {
        const std::string& id = slot->invItem->Id();
        // Expected on pieces whose slot is empty. The worn headlamp and the stag of equal tier get
        // none, so a tie isn't better.
        EXPECT_EQ(Dotted(*slot), id == "scope_spyglass" || id == "gloves_mittens") << id;
    }
    EXPECT_TRUE(TabAlerts());

    Own("gun_moonbeam", "gun", 1, true);
    // The gun's tier puts it first, so loot that arrives late is sorted into place and not
    // appended.
    EXPECT_TRUE(Dotted(*list.EquipmentSlots()[0])) << "loot for an empty slot";

    Wear(mittens);
    // Searched for by id because the loot above has shifted the positions.
    const auto shownMittens = std::ranges::find_if(
        list.EquipmentSlots(), [](const auto& slot) { return slot->invItem->Id() == "gloves_mittens"; });
    EXPECT_FALSE(Dotted(**shownMittens)) << "worn, it beats nothing";
}

TEST_F(InventoryListTest, TheTabsDotGoesOutWithTheList) {
    Own("scope_spyglass", "scope", 1);
    InventoryContentList& list = Start();
    // Must hold first, or the check after the list is destroyed would pass without a dot ever
    // having been lit.
    ASSERT_TRUE(TabAlerts());
    Destroy(list.Object());
    RunFrames();
    EXPECT_FALSE(TabAlerts()) << "no list is left that could ever stop its dots";
}

TEST_F(InventoryListTest, LootBeforeTheListStartsIsShownOnce) {
    InventoryContentList& list = MakeList();
    // Announced before the list has started, so the same loot could be counted twice: once by an
    // event and once by the first fill. The list must end with two unit widgets and one stack, not
    // double that.
    Own("scope_spyglass", "scope", 2, true);
    Own("blueprint_gloves", "blueprint", 4, true);
    RunFrames();
    EXPECT_EQ(list.EquipmentSlots().size(), 2u) << "the fill reads the loot; its events add nothing more";
    EXPECT_EQ(list.ResourceSlots().size(), 1u);
    EXPECT_EQ(list.ActiveCount(InventoryContentList::SLOT_EQUIPMENT_KEY), 2);
}

TEST_F(InventoryListTest, UnitsThatLeaveThePackTakeTheirWidgetsAndDotsWithThem) {
    const Inventory::ItemPtr spyglasses = Own("scope_spyglass", "scope", 3);
    const Inventory::ItemPtr mittens = Own("gloves_mittens", "gloves", 1);
    Wear(spyglasses);
    InventoryContentList& list = Start();
    // Three units less one leaves two, and one of those is worn, so a single spyglass shows beside
    // the mittens and the active count is 2.
    spyglasses->AddQuantity(-1);
    EXPECT_THAT(Shown(list), testing::ElementsAre("scope_spyglass", "gloves_mittens"));
    EXPECT_EQ(list.ActiveCount(InventoryContentList::SLOT_EQUIPMENT_KEY), 2);

    // The mittens held the only dot, since the spare spyglass doesn't beat the one worn, so the
    // tab's alert must go out too.
    PlayerInformation::inventory->RemoveItem(*mittens);
    EXPECT_THAT(Shown(list), testing::ElementsAre("scope_spyglass"));
    EXPECT_FALSE(TabAlerts()) << "the mittens' dot went with them";
    // A new entry of the same item takes the slot. The older entry now has both its units in the
    // pack and the new one's only unit is hidden, so two show again.
    Wear(Own("scope_spyglass", "scope", 1, true));
    EXPECT_THAT(Shown(list), testing::ElementsAre("scope_spyglass", "scope_spyglass"))
        << "the unit taken off is shown again, the one gone is not";
}

TEST_F(InventoryListTest, EquippingAnotherEntryShowsTheOldOneAndHidesTheNew) {
    const Inventory::ItemPtr a = Own("helmet_headlamp", "helmet", 1);
    const Inventory::ItemPtr b = Own("helmet_stag", "helmet", 2);
    Wear(a);
    InventoryContentList& list = Start();
    EXPECT_THAT(Shown(list), testing::ElementsAre("helmet_stag", "helmet_stag"));

    // The headlamp comes off and shows while one of the two stags goes on and hides, so the active
    // count stays at 2.
    Wear(b);
    EXPECT_THAT(Shown(list), testing::ElementsAre("helmet_headlamp", "helmet_stag"));
    EXPECT_EQ(list.ActiveCount(InventoryContentList::SLOT_EQUIPMENT_KEY), 2);
    for (const auto& slot : list.EquipmentSlots()) EXPECT_FALSE(Dotted(*slot)) << "neither beats the stag";

    // Handling this as a swap could hide the second stag or bring back the worn one.
    Wear(b);
    EXPECT_THAT(Shown(list), testing::ElementsAre("helmet_headlamp", "helmet_stag"))
        << "the same entry changes nothing";
}

TEST_F(InventoryListTest, TappingAPieceOffersItsPopUpWhoseEquipPutsItOn) {
    Own("blueprint_gloves", "blueprint", 4);
    Own("gun_moonbeam", "gun", 1);
    Own("scope_spyglass", "scope", 1);
    InventoryContentList& list = Start();

    InventoryContentList::Slot::OnSlotClicked.Raise(*list.ResourceSlots()[0]);
    EXPECT_TRUE(pushed.empty()) << "a blueprint stack opens nothing";

    // Raised in reverse of the display order: the spyglass at index 1 asks for the ordinary
    // pop-up, then the gun at index 0 for the S-grade one.
    InventoryContentList::Slot::OnSlotClicked.Raise(*list.EquipmentSlots()[1]);
    InventoryContentList::Slot::OnSlotClicked.Raise(*list.EquipmentSlots()[0]);
    // An ASSERT, because the next line indexes the second recorded parameter.
    ASSERT_THAT(pushed, testing::ElementsAre(&ordinaryPopUp, &sGradePopUp));
    const auto& params = std::any_cast<const SlotInfoUnequippedPopUpScreen::InfoParams&>(pushedParameters[1]);
    EXPECT_EQ(params.item->ID(), "gun_moonbeam");
    // Runs what the pop-up's equip button would: the gun goes into its slot, one pop is requested
    // and the gun's widget is hidden.
    params.OnEquip();
    EXPECT_EQ(PlayerInformation::loadout->GetEquippedSlot("gun")->InventoryItem()->Id(), "gun_moonbeam");
    EXPECT_EQ(pops, 1) << "the pop-up closes once the piece is on";
    EXPECT_THAT(Shown(list), testing::ElementsAre("scope_spyglass"));
}

}  // namespace
}  // namespace rm
