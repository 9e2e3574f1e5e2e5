/*
 * Checks the equipment slots of a loadout: which slots exist, how levels are given to them, and
 * what equipping, unequipping and levelling report. Each change is announced twice, first by the
 * slot itself and then by a static event that also names the slot. The fixture listens to both and
 * records them in one list, so their order is tested too.
 */
#include "profile/player_loadout_info.h"

#include "profile_test.h"

namespace rm {
namespace {

using ItemPtr = Inventory::ItemPtr;
using Slot = PlayerLoadoutInfo::EquippedSlot;

TEST(LoadoutTest, SlotsTakeTheirLevelsAndStartEmpty) {
    PlayerLoadoutInfo fresh;
    EXPECT_EQ(fresh.Slots().size(), 6u);
    for (const auto& [id, serialized] : fresh.GetSerializedSlots()) EXPECT_FALSE(serialized) << id;

    // The slot set and its order are fixed, whatever levels come in: gun takes 7, the rest stay at
    // 0, and the unknown special is ignored.
    PlayerLoadoutInfo loadout({{"gun", {.level = 7}}, {"special", {.level = 3}}});
    std::vector<std::string> ids;
    for (const auto& [id, slot] : loadout.Slots()) ids.push_back(id + " " + std::to_string(slot->Level()));
    EXPECT_THAT(ids, testing::ElementsAre("gloves 0", "vest 0", "helmet 0", "gun 7", "scope 0", "backpack 0"));
    EXPECT_EQ(loadout.GetEquippedSlot("special"), nullptr);
}

class SlotEventsTest : public testing::Test, public Trackable {
protected:
    SlotEventsTest() {
        PlayerLoadoutInfo::OnSwitchedItemOnEquippedSlot.Add(this, [this](Slot& slot, ItemPtr previous, ItemPtr item) {
            events.push_back("all " + slot.Id() + " " + Name(previous) + "->" + Name(item));
        });
        PlayerLoadoutInfo::OnLevelUpdatedOnEquippedSlot.Add(this, [this](Slot& slot, int level) {
            events.push_back("all " + slot.Id() + " " + std::to_string(level));
        });
        slot.OnSwitchedItem.Add(this, [this](ItemPtr previous, ItemPtr item) {
            events.push_back("slot " + Name(previous) + "->" + Name(item));
        });
        slot.OnLevelUpdated.Add(this, [this](int level) { events.push_back("slot " + std::to_string(level)); });
    }
    ~SlotEventsTest() override {
        // Only the static events need this; the slot's own handlers live in the slot, which
        // belongs to this fixture's loadout.
        PlayerLoadoutInfo::OnSwitchedItemOnEquippedSlot.Remove(this);
        PlayerLoadoutInfo::OnLevelUpdatedOnEquippedSlot.Remove(this);
    }

    static std::string Name(const ItemPtr& item) { return item ? item->Id() : "none"; }
    // The same text serves as item id and instance id, which is why the serialized slot below
    // reads b and b.
    static ItemPtr Gloves(const std::string& id) {
        return std::make_shared<Inventory::Item>(
            ItemInstance{.ItemId = id, .ItemInstanceId = id, .ItemClass = "gloves"});
    }

    PlayerLoadoutInfo loadout{{{"gloves", {.level = 5}}}};
    // Refers into the loadout, so it must be declared after it: members are initialized in order
    // of declaration.
    Slot& slot = *loadout.GetEquippedSlot("gloves");
    std::vector<std::string> events;
};

TEST_F(SlotEventsTest, EquippingMovesTheEquippedMarkAndReportsBothSides) {
    const ItemPtr a = Gloves("a");
    const ItemPtr b = Gloves("b");
    slot.EquipItem(a);
    events.clear();
    slot.EquipItem(b);
    EXPECT_FALSE(a->IsEquipped);
    EXPECT_TRUE(b->IsEquipped);
    EXPECT_THAT(events, testing::ElementsAre("slot a->b", "all gloves a->b"));
    EXPECT_EQ(loadout.GetSerializedSlots().At("gloves"), (PlayerLoadoutInfo::SerializedItemInstance{"b", "b"}));

    // Equipping the item already in the slot must not leave it unmarked, as would happen if the
    // previous item's mark were cleared last.
    slot.EquipItem(b);
    EXPECT_TRUE(b->IsEquipped);
    slot.UnequipItem();
    EXPECT_FALSE(b->IsEquipped);
    EXPECT_FALSE(slot.HasItemEquipped());
    events.clear();
    // Unequipping an empty slot still reports, with none on both sides.
    slot.UnequipItem();
    EXPECT_THAT(events, testing::ElementsAre("slot none->none", "all gloves none->none"));
}

TEST_F(SlotEventsTest, ALevelUpReportsTheNewLevel) {
    // 5 + 3 = 8, and both events carry the resulting level, not the 3 that was added.
    slot.AddLevel(3);
    EXPECT_EQ(slot.Level(), 8);
    EXPECT_THAT(events, testing::ElementsAre("slot 8", "all gloves 8"));
}

}  // namespace
}  // namespace rm
