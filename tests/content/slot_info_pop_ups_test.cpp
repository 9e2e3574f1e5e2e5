/*
 * Checks the two slot pop-ups, one for a worn piece and one for a piece from the pack, against a
 * client profile and a local back end that hold separate counts. A tap on level_up takes
 * blueprints from the client and redraws the pop-up at once; the slot's level and the back end
 * follow when the taps go quiet or the pop-up closes. Tests therefore look at both sides before
 * and after settledSeconds. The fixture is a template over its base, so that behaviour tests and
 * picture tests share the same helpers.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "backend/local_backend.h"
#include "backend/local_backend_json.ipp"
#include "content/main_menu/slot_info_pop_ups.h"
#include "content/reveals_fixture.h"
#include "engine/canvas/canvas_points.h"
#include "engine/text/text.h"
#include "foundation/constants.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "profile/player_information.h"
#include "ui/equipment/slot_info_equipped_pop_up_screen.h"
#include "ui/equipment/slot_info_unequipped_pop_up_screen.h"

namespace rm {
namespace {

/// Past the pop-up's scale-in, when its buttons take taps.
constexpr double shownSeconds = 0.5;
/// Past the commit of the last tap, and past the level-up's shine.
constexpr double settledSeconds = 0.6;
// Serves as the slot's id and also as the item class under which its pieces are looked up in the
// inventory.
const std::string slotId = "gloves";
const std::string blueprint = "blueprint_gloves";
const std::string ordinaryPiece = "gloves_climbing_t3";
const std::string specialPiece = "gloves_storm_t3";

/// Ten blueprints for the first level, two more for each after it.
Curve CostCurve() {
    // From 10 at 1 to 210 at 101 is a slope of 2, read at the level shown: 10 at level 1, 12 at
    // level 2, 206 at level 99.
    return Curve::Linear(1, 10, 101, 210);
}

// The base depends on Layers, so its members are found only through this-> in the code below.
template <class Layers>
class SlotInfoFixture : public Layers {
protected:
    const Template* Make(const std::string& name, std::function<void(Builder)> build) {
        // Kept in the fixture's list because RequestPush is given only the address.
        return &this->templates.emplace_back(name, std::move(build));
    }
    const Template* Equipped(SlotInfoLook look = SlotInfoLook::Ordinary) {
        // The look is captured by value, as the builder runs after this function has returned.
        return Make("equipped", [this, look](Builder root) { BuildSlotInfoEquippedPopUp(root, this->popUps, look); });
    }
    const Template* Unequipped(SlotInfoLook look = SlotInfoLook::Ordinary) {
        return Make("unequipped",
                    [this, look](Builder root) { BuildSlotInfoUnequippedPopUp(root, this->popUps, look); });
    }

    /// Owned on both sides, as a chest would leave them.
    static void Own(const std::string& itemId, int amount) {
        // What the back end grants is applied to the client's inventory, so both sides start from
        // the same entries.
        PlayerInformation::inventory->ApplyItemInstances(LocalBackend::GrantItems({{itemId, amount}}));
    }
    static PlayerLoadoutInfo::EquippedSlot& Slot() { return *PlayerInformation::loadout->GetEquippedSlot(slotId); }
    /// Levels already bought, on both sides.
    static void RaiseSlot(int levels) {
        // Levels count from 0 here while the pop-up shows one more: RaiseSlot(98) puts 99 on the
        // pill.
        LocalBackend::LevelUpSlot(slotId, levels, {});
        Slot().AddLevel(levels);
    }
    static void Wear(const std::string& piece) {
        // The piece must be owned first, since the slot is given the inventory's own entry for it.
        Own(piece, 1);
        Slot().EquipItem(PlayerInformation::inventory->FindItemByID(slotId, piece));
    }
    static int ClientBlueprints() {
        const auto entry = PlayerInformation::inventory->FindItemByID(Constants::BLUEPRINT_CLASS, blueprint);
        return entry ? entry->Quantity() : 0;
    }
    static ItemInstance* BackendBlueprintEntry() {
        // Hands out a pointer to the back end's own entry, so a test can change the count behind
        // the client's back. It is null when no blueprint was ever granted.
        for (ItemInstance& instance : LocalBackend::PlayerCtxInv->UserInventory()) {
            if (instance.ItemId == blueprint) return &instance;
        }
        return nullptr;
    }
    static int BackendBlueprints() {
        const ItemInstance* entry = BackendBlueprintEntry();
        // A missing entry and an entry without a count both read as 0.
        return entry ? entry->RemainingUses.value_or(0) : 0;
    }
    static int BackendSlotLevel() {
        // Reads the level from the stored player data instead of the client's slot. Nothing
        // stored, or no entry for this slot, gives 0, the same as a slot never levelled.
        const auto slots = LocalBackend::GetUserReadOnlyDataParsedOrDefault<
            OrderedMap<std::string, ServerResponseModel::EquippedSlotInfo>>(Constants::URODK_EQUIPPED_SLOTS_INFO_KEY);
        const auto* slot = slots ? slots->Find(slotId) : nullptr;
        return slot ? slot->level : 0;
    }

    void ShowWorn(const std::string& piece, SlotInfoLook look = SlotInfoLook::Ordinary, Curve cost = CostCurve()) {
        // Shows the piece without equipping it, so a test calls Wear or fills the slot beforehand.
        this->popUps.RequestPush(Equipped(look),
                                 SlotInfoEquippedPopUpScreen::InfoParams{.item = Item::Get(piece),
                                                                         .levelCostCurve = std::move(cost),
                                                                         .materialMultiplier = 1,
                                                                         .slotId = slotId,
                                                                         .materialId = blueprint,
                                                                         .title = "Gloves"});
        this->RunFor(shownSeconds);
    }
    // The template keyword is needed because the type of what Find returns depends on Layers.
    std::string TextOf(const std::string& name) const { return this->Find(name).template Get<Text>().Content(); }
    int Open() const { return this->popUpController->Count(); }
};

using SlotInfoTest = SlotInfoFixture<RevealsTest>;

TEST_F(SlotInfoTest, ALevelUpShowsAtOnceAndReachesTheBackEndOnceItsTapsGoQuiet) {
    Wear(ordinaryPiece);
    Own(blueprint, 25);
    ShowWorn(ordinaryPiece);
    EXPECT_EQ(TextOf("card/level/pill/text"), "<color=yellow>1</color>/100");
    EXPECT_EQ(TextOf("cost/text"), "<color=green>25</color>/10");
    // Compared later only for a change, so the test does not depend on the item's actual numbers.
    const std::string statAtFirstLevel = TextOf("stat/value");

    Tap("level_up");
    EXPECT_EQ(ClientBlueprints(), 15) << "the blueprints leave the inventory with the tap";
    EXPECT_EQ(Slot().Level(), 0) << "the level waits for the commit";
    EXPECT_EQ(TextOf("card/level/pill/text"), "<color=yellow>2</color>/100");
    EXPECT_EQ(TextOf("cost/text"), "<color=green>15</color>/12");
    EXPECT_NE(TextOf("stat/value"), statAtFirstLevel);
    // The back end has not heard of the tap yet: 25 here against 15 on the client until the
    // commit.
    EXPECT_EQ(BackendBlueprints(), 25);

    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 1);
    EXPECT_EQ(BackendSlotLevel(), 1);
    EXPECT_EQ(BackendBlueprints(), 15);
    EXPECT_EQ(ClientBlueprints(), 15);
}

TEST_F(SlotInfoTest, HalvesOfTheCostCurveRoundToTheEvenCount) {
    Wear(ordinaryPiece);
    Own(blueprint, 10);
    // 2.5 shows as 2 and 3.5 as 4. Rounding halves up would give 3 for the first, and then 7
    // blueprints left instead of 8.
    ShowWorn(ordinaryPiece, SlotInfoLook::Ordinary, Curve::Through({{1, 2.5f}, {2, 3.5f}}));
    EXPECT_EQ(TextOf("cost/text"), "<color=green>10</color>/2");
    Tap("level_up");
    EXPECT_EQ(TextOf("cost/text"), "<color=green>8</color>/4");
}

TEST_F(SlotInfoTest, TapsDuringTheShineBuyNothingMore) {
    Wear(ordinaryPiece);
    Own(blueprint, 100);
    ShowWorn(ordinaryPiece);
    // The first tap buys and starts the shine; the other four fall within it. So 100 drops by 10
    // once, not by the prices of five levels.
    for (int i = 0; i < 5; ++i) Tap("level_up");
    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 1);
    EXPECT_EQ(BackendBlueprints(), 90);

    Tap("level_up");
    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 2);
    EXPECT_EQ(BackendBlueprints(), 78) << "the second level costs 12";
    EXPECT_EQ(ClientBlueprints(), 78);
}

TEST_F(SlotInfoTest, ClosingRightAfterATapCommitsItAtOnce) {
    Wear(ordinaryPiece);
    Own(blueprint, 25);
    ShowWorn(ordinaryPiece);
    Tap("level_up");
    // No frame runs between this and the checks, so closing has to commit by itself and not leave
    // it to the quiet time.
    popUps.RequestPop();
    EXPECT_EQ(Slot().Level(), 1);
    EXPECT_EQ(BackendBlueprints(), 15);
    // Runs past the moment when the delayed commit would have come, to show that it does not
    // charge a second time.
    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 1) << "committed once";
    EXPECT_EQ(BackendBlueprints(), 15);
}

TEST_F(SlotInfoTest, SpendingTheLastBlueprintsLeavesOnlyTheRefusingButton) {
    Wear(ordinaryPiece);
    Own(blueprint, 10);
    ShowWorn(ordinaryPiece);
    Tap("level_up");
    // The price shown is already that of the next level, 12, and nothing is left to pay it, so the
    // buttons change over with the same tap.
    EXPECT_EQ(TextOf("cost/text"), "<color=red>0</color>/12");
    EXPECT_FALSE(Showing("level_up"));
    EXPECT_TRUE(Showing("level_up_short"));
    RunFor(settledSeconds);
    Tap("level_up_short");
    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 1);
    EXPECT_EQ(BackendBlueprints(), 0);
    EXPECT_EQ(ClientBlueprints(), 0);
}

TEST_F(SlotInfoTest, TooFewBlueprintsFromTheStartChangeNothing) {
    Wear(ordinaryPiece);
    // One short of the first price, the largest count that must still be refused.
    Own(blueprint, 9);
    ShowWorn(ordinaryPiece);
    EXPECT_EQ(TextOf("cost/text"), "<color=red>9</color>/10");
    EXPECT_FALSE(Showing("level_up"));
    Tap("level_up_short");
    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 0);
    EXPECT_EQ(BackendBlueprints(), 9);
    EXPECT_EQ(ClientBlueprints(), 9);
}

TEST_F(SlotInfoTest, TheLastLevelTurnsThePopUpToItsCapView) {
    Wear(ordinaryPiece);
    Own(blueprint, 500);
    // The slot stands one level below the cap: 98 stored, 99 shown. The last step costs 206, which
    // the 500 blueprints cover.
    RaiseSlot(98);
    ShowWorn(ordinaryPiece);
    EXPECT_EQ(TextOf("card/level/pill/text"), "<color=yellow>99</color>/100");
    EXPECT_FALSE(Showing("max_level"));
    Tap("level_up");
    EXPECT_EQ(TextOf("card/level/pill/text"), "<color=yellow>100</color>/100");
    EXPECT_TRUE(Showing("max_level"));
    EXPECT_FALSE(Showing("cost"));
    EXPECT_FALSE(Showing("level_up"));
    EXPECT_FALSE(Showing("level_up_short"));
    RunFor(settledSeconds);
    EXPECT_EQ(Slot().Level(), 99);
    EXPECT_EQ(BackendSlotLevel(), 99);
}

TEST_F(SlotInfoTest, ARefusedChargeKeepsTheLevelAndGivesTheBlueprintsBack) {
    Wear(ordinaryPiece);
    Own(blueprint, 25);
    // The client counts more than the back end holds, as after a failed mirror.
    PlayerInformation::inventory->FindItemByID(Constants::BLUEPRINT_CLASS, blueprint)->AddQuantity(75);
    BackendBlueprintEntry()->RemainingUses = 5;
    ShowWorn(ordinaryPiece);
    // The client takes 10 of its 100 at the tap, but the back end has 5 and refuses the commit.
    // The inventory then takes the back end's 5, not the 90 after the tap nor the 100 before it.
    Tap("level_up");
    RunFor(settledSeconds);
    ExpectError("Can`t afford");
    EXPECT_EQ(Slot().Level(), 0);
    EXPECT_EQ(BackendSlotLevel(), 0);
    EXPECT_EQ(ClientBlueprints(), 5) << "the inventory shows what the back end holds";
    EXPECT_EQ(TextOf("cost/text"), "<color=red>5</color>/10");
}

TEST_F(SlotInfoTest, UnequippingEmptiesTheSlotAndCloses) {
    Wear(ordinaryPiece);
    ShowWorn(ordinaryPiece);
    Tap("unequip");
    RunFrames();
    EXPECT_FALSE(Slot().HasItemEquipped());
    // The piece stays in the inventory; the slot and the flag on the piece both have to be
    // cleared.
    EXPECT_FALSE(PlayerInformation::inventory->FindItemByID(slotId, ordinaryPiece)->IsEquipped);
    EXPECT_EQ(Open(), 0);
}

TEST_F(SlotInfoTest, APieceFromThePackShowsItsSlotsLevelAndEquipsOnlyWhenItCan) {
    RaiseSlot(4);
    // The cast is unchecked and relies on the piece being equipment, which a glove is.
    const auto& definition = static_cast<const ItemDefinitionEquipment&>(*Item::Get(ordinaryPiece)->Definition());
    int equipped = 0;
    popUps.RequestPush(Unequipped(), SlotInfoUnequippedPopUpScreen::InfoParams{.item = Item::Get(ordinaryPiece),
                                                                               .OnEquip = [&] { ++equipped; }});
    RunFor(shownSeconds);
    EXPECT_EQ(TextOf("card/level/pill/text"), "<color=yellow>5</color>/100");
    // The stat goes by the stored level, 4, while the pill above shows 5.
    EXPECT_EQ(TextOf("stat/value"), fmt::format("{}", definition.GetCoreStatValueByLevel(4)));
    Tap("equip");
    EXPECT_EQ(equipped, 1);
    popUps.RequestPopAll();
    RunFrames(2);

    // Without an OnEquip callback there is nothing for the button to do, so it must be hidden.
    popUps.RequestPush(Unequipped(), SlotInfoUnequippedPopUpScreen::InfoParams{.item = Item::Get(ordinaryPiece)});
    RunFor(shownSeconds);
    EXPECT_FALSE(Showing("equip"));
}

TEST_F(SlotInfoTest, GradesAheadOfThePiecesTierShowLocked) {
    constexpr const char* locked = "<sprite=8";
    constexpr const char* reached = "<sprite=9";
    // The t1 piece has reached none of its three grades, the t3 piece the first two.
    const std::vector<std::pair<std::string, std::array<const char*, 3>>> cases{
        {"gloves_mittens_t1", {locked, locked, locked}},
        {ordinaryPiece, {reached, reached, locked}},
    };
    for (const auto& [piece, marks] : cases) {
        popUps.RequestPush(Unequipped(), SlotInfoUnequippedPopUpScreen::InfoParams{.item = Item::Get(piece)});
        RunFor(shownSeconds);
        for (std::size_t row = 0; row < marks.size(); ++row) {
            // Only the opening mark is compared, which leaves the wording of the grade free to
            // change.
            EXPECT_THAT(TextOf("grade_" + std::to_string(row) + "/text"), testing::StartsWith(marks[row]))
                << piece << ", grade " << row;
        }
        popUps.RequestPopAll();
        RunFrames(2);
    }
}

class SlotInfoPictureTest : public SlotInfoFixture<RevealsPictureTest> {};

TEST_P(SlotInfoPictureTest, EachSlotInfoPopUp) {
    Wear(specialPiece);
    Own(blueprint, 40);
    RaiseSlot(6);
    Own(ordinaryPiece, 1);
    ShowWorn(specialPiece, SlotInfoLook::SGrade);
    RunFor(2);
    Picture("slot_info_equipped_s_grade");
    // The S grade's ribbon stands behind the title, so the letters sit on its face rather than hang off its edge.
    const auto middle = [this](const std::string& path) {
        SceneObject& object = Find(path);
        // Each centre is local to its own object, so both are brought to window coordinates before
        // they are compared.
        return CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center()).y;
    };
    EXPECT_NEAR(middle("panel/ribbon"), middle("panel/title"), 1);
    // The slot shows level 7, which costs 10 + 6 * 2 = 22 of the 40 blueprints. The 18 left are
    // fewer than the 24 for the next level, so the ordinary piece's picture further down shows the
    // short state.
    Tap("level_up");
    // Stops while the shine still plays, well before settledSeconds.
    RunFor(0.25);
    Picture("slot_info_level_up_shine");
    popUps.RequestPopAll();
    RunFrames(2);

    Slot().EquipItem(PlayerInformation::inventory->FindItemByID(slotId, ordinaryPiece));
    ShowWorn(ordinaryPiece);
    RunFor(2);
    Picture("slot_info_equipped_short");
    popUps.RequestPopAll();
    RunFrames(2);

    for (const auto& [piece, look, name] :
         {std::tuple{ordinaryPiece, SlotInfoLook::Ordinary, "slot_info_unequipped"},
          std::tuple{specialPiece, SlotInfoLook::SGrade, "slot_info_unequipped_s_grade"}}) {
        // The callback does nothing, but its presence is what keeps the equip button in the
        // picture.
        popUps.RequestPush(Unequipped(look),
                           SlotInfoUnequippedPopUpScreen::InfoParams{.item = Item::Get(piece), .OnEquip = [] {}});
        RunFor(2);
        Picture(name);
        popUps.RequestPopAll();
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SlotInfoPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
