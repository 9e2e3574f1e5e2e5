/*
 * Checks how an inventory is built, updated from back end answers and emptied, and which events it
 * raises on the way. Item changes go through the item itself or through a whole answer, and both
 * end in the same static events, which the fixture writes down as text. Comparing that list checks
 * the order of events as well as their number. Since the events are static, they report the
 * changes of every inventory alive in a test.
 */
#include "profile/inventory.h"

#include "profile_test.h"

namespace rm {
namespace {

using ItemPtr = Inventory::ItemPtr;

/// Records the inventory's events in the order they come.
class InventoryTest : public ProfileTest {
protected:
    InventoryTest() {
        Inventory::OnNewItemAdded.Add(this, [this](ItemPtr item) { events.push_back("added " + item->Id()); });
        Inventory::OnItemRemoved.Add(this, [this](ItemPtr item) { events.push_back("removed " + item->Id()); });
        Inventory::Item::OnItemQuantityChanged.Add(this, [this](ItemPtr item, int previous, int current) {
            events.push_back(fmt::format("{} {}->{}", item->Id(), previous, current));
        });
    }
    ~InventoryTest() override {
        // The handlers capture this fixture and the events are static, so they have to be removed
        // before it goes away.
        Inventory::OnNewItemAdded.Remove(this);
        Inventory::OnItemRemoved.Remove(this);
        Inventory::Item::OnItemQuantityChanged.Remove(this);
    }

    std::vector<std::string> events;
};

TEST_F(InventoryTest, ABuiltInventoryRaisesNothingAndLeavesOutUnknownItems) {
    Inventory inventory({Instance("blueprint_gloves", "blueprint", 4), Instance("gone", "blueprint", 1),
                         Instance("gloves_t1", "gloves", 1)});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(inventory.GetItemsOfClass("blueprint").size(), 1u);
    EXPECT_EQ(inventory.FindItemByID("gloves", "gloves_t1")->Quantity(), 1);
    EXPECT_EQ(inventory.FindItemByID("blueprint", "gone"), nullptr);
    // An unknown item is refused with a null result, and no event comes even though the caller
    // asked for one.
    EXPECT_EQ(inventory.AddNewItem(Instance("gone", "blueprint", 1), true), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(InventoryTest, AnAnswerUpdatesHeldItemsAndAddsNewOnesOnce) {
    Inventory inventory({Instance("blueprint_gloves", "blueprint", 4)});
    // The pointer is kept to show that an update changes the held item in place, so references
    // elsewhere, such as an equipped slot, stay good.
    const ItemPtr held = inventory.FindItemByID("blueprint", "blueprint_gloves");
    const std::vector<ItemInstance> answer{Instance("blueprint_gloves", "blueprint", 9), Instance("gun_t4", "gun", 1)};
    inventory.ApplyItemInstances(answer);
    EXPECT_THAT(events, testing::ElementsAre("blueprint_gloves 4->9", "added gun_t4"));
    EXPECT_EQ(inventory.FindItemByID("blueprint", "blueprint_gloves"), held);
    EXPECT_EQ(held->Quantity(), 9);

    events.clear();
    // The same answer again changes no count and adds no item, so it raises nothing; a null answer
    // is accepted and does nothing.
    inventory.ApplyItemInstances(answer);
    inventory.ApplyItemInstances(nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(InventoryTest, ACountThatReachesZeroTakesTheItemOut) {
    Inventory inventory({Instance("blueprint_gloves", "blueprint", 4), Instance("gloves_t1", "gloves", std::nullopt),
                         Instance("gun_t4", "gun", 2)});
    // 4 - 4 = 0, and the quantity event comes before the removal, so its listeners hear the change
    // first.
    inventory.FindItemByID("blueprint", "blueprint_gloves")->AddQuantity(-4);
    // An item without a count stays without one, and is taken out as empty.
    inventory.FindItemByID("gloves", "gloves_t1")->AddQuantity(3);
    // A zero in an answer removes the item just as a local change to zero does.
    inventory.ApplyItemInstances({Instance("gun_t4", "gun", 0)});
    EXPECT_THAT(events, testing::ElementsAre("blueprint_gloves 4->0", "removed blueprint_gloves", "gloves_t1 0->0",
                                             "removed gloves_t1", "gun_t4 2->0", "removed gun_t4"));
    EXPECT_EQ(inventory.FindItemByID("blueprint", "blueprint_gloves"), nullptr);
    EXPECT_TRUE(inventory.GetItemsOfClass("gun").empty());
}

TEST_F(InventoryTest, ClassesAndDuplicatesAndMismatchedUpdates) {
    Inventory inventory({Instance("blueprint_gloves", "blueprint", 4)});
    // A held list stays valid while other classes are added.
    Inventory::ItemList& blueprints = inventory.GetItemsOfClass("blueprint");
    // Asking for a class with no items gives an empty list, and ForEachItem below is not disturbed
    // by having asked.
    EXPECT_TRUE(inventory.GetItemsOfClass("scope").empty());
    EXPECT_EQ(inventory.FindItemByID("chest_key", "key"), nullptr);
    std::vector<std::string> classes;
    // With the flag false the item is added silently, which the empty event list further down
    // relies on.
    inventory.AddNewItem(Instance("gun_t4", "gun", 1), false);
    inventory.ForEachItem([&](const ItemPtr& item) { classes.push_back(item->ClassId()); });
    EXPECT_THAT(classes, testing::ElementsAre("blueprint", "gun"));
    EXPECT_EQ(blueprints.size(), 1u);

    // Adding an item that is already held returns the held one and ignores the new count: it stays
    // at 4, not 7 or 11. No event is raised despite the flag.
    const ItemPtr again = inventory.AddNewItem(Instance("blueprint_gloves", "blueprint", 7), true);
    EXPECT_EQ(again, blueprints.front());
    EXPECT_EQ(again->Quantity(), 4);
    EXPECT_TRUE(events.empty());

    // An update must carry the instance id of the item it is applied to. Here the held id is
    // local-blueprint_gloves, so local-other is rejected.
    EXPECT_THROW(again->UpdateItemInstance(Instance("blueprint_gloves", "blueprint", 1, "local-other")),
                 std::invalid_argument);
    EXPECT_EQ(again->ToString(),
              "Id: blueprint_gloves | InstanceId: local-blueprint_gloves | ClassId: blueprint | IsEquipped: False | "
              "Quantity: 4");
}

TEST_F(InventoryTest, AQuantityStopsAtTheLimitInsteadOfWrapping) {
    Inventory inventory({Instance("blueprint_gloves", "blueprint", 2'000'000'000)});
    const ItemPtr item = inventory.FindItemByID("blueprint", "blueprint_gloves");
    // The true sum is 4,000,000,000, above the int limit of 2,147,483,647; plain signed addition
    // would overflow, which C++ leaves undefined.
    item->AddQuantity(2'000'000'000);
    EXPECT_EQ(item->Quantity(), std::numeric_limits<int>::max());
}

TEST_F(InventoryTest, EachInventoryHandlesACountOnce) {
    Inventory first({Instance("gun_t4", "gun", 1)});
    Inventory second({Instance("gun_t4", "gun", 1)});
    // Both inventories hold their own item with the same id. If the second one also acted on this
    // change, a second removal would show up in the list.
    first.FindItemByID("gun", "gun_t4")->AddQuantity(-1);
    EXPECT_THAT(events, testing::ElementsAre("gun_t4 1->0", "removed gun_t4"));
}

}  // namespace
}  // namespace rm
