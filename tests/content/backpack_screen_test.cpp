/*
 * Plays the backpack screen as a finger would and checks what the grid, the staging row, the cell
 * views and the pop-ups hold afterwards. A test offers items or cell pieces into the row, drags
 * them by cell or by finger position, then compares the logical grid with what is drawn. DragTo
 * and DragOnto carry out a whole drag, while PickUpAndMove and Release split it so that the state
 * in mid-drag can be read. The BackpackOpeningTest cases load and open the bag themselves, because
 * what they check happens during the opening.
 */
#include <gmock/gmock.h>

#include "content/backpack_fixture.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/backpack_screen.h"
#include "content/gameplay/run_variables.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "merge/ad_bubble.h"
#include "merge/backpack_tutorial_ui.h"
#include "merge/backpack_ui.h"
#include "merge/cell_merge_item.h"
#include "merge/drag_event_manager.h"
#include "merge/item_merge_pivot.h"
#include "merge/merge_grid_cell_ui.h"
#include "merge/merge_manager_ui.h"
#include "merge/merge_staging_area.h"
#include "merge/merge_system_runtime.h"
#include "merge/mergeable_merge_item.h"
#include "platform/preferences.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/backpack_tutorial_pop_up_screen.h"
#include "ui/popups/merge_extra_item_pop_up_screen.h"

namespace rm {
namespace {

using Tier = MergeableMergeItem::Tier;

// Begins each test with the bag already loaded and open. A test that has to change the grid before
// the first opening cannot use it and belongs to BackpackOpeningTest.
class BackpackScreenTest : public BackpackTest {
protected:
    BackpackScreenTest() {
        Load();
        Open();
    }

    // An empty cell gives the zero value of Tier, so a missing item shows up as a failed
    // comparison and not as a crash. The cast is to a reference and throws std::bad_cast for an
    // item that is no MergeableMergeItem.
    static Tier TierOf(MergeItem* item) { return item ? dynamic_cast<MergeableMergeItem&>(*item).tier : Tier{}; }
};

TEST_F(BackpackScreenTest, AnItemDraggedFromTheRowOntoOpenCellsSnapsIntoThem) {
    MergeItem& crossbow = Offer("crossbow");
    ASSERT_TRUE(InRow(crossbow));
    // Placed by (3, 2), the crossbow also takes (3, 1), so both cells must report it afterwards.
    DragTo(crossbow, {3, 2});
    EXPECT_EQ(PlacedAt({3, 2}), &crossbow);
    EXPECT_EQ(CellView({3, 1})->CurrentItem(), Ref<MergeItem>(crossbow)) << "the crossbow is two cells tall";
    EXPECT_EQ(Staged(), 0);
    EXPECT_EQ(crossbow.Object().Parent(), screen->mergeManagerUI->GetPlacedItemsArea());
    // Compared exactly: the item has to come to rest on its cell's own position, not merely near
    // it.
    EXPECT_EQ(crossbow.Object().Position(), CellView({3, 2})->Object().Position());
    EXPECT_TRUE(screen->mergeManagerUI->ItemsBeingHighlighted().empty()) << "the lights go out on the drop";
}

TEST_F(BackpackScreenTest, DroppingAnItemOnItsTwinMakesOneOfTheNextTierWhereTheTwinWas) {
    PlaceFirst("slingshot");
    MergeItem& placed = *PlacedAt({2, 3});
    MergeItem& offered = Offer("slingshot");
    // The plain references dangle once the merge has destroyed both items, while a Ref to a
    // destroyed object turns false and can still be asked.
    const Ref<MergeItem> halves[] = {placed, offered};
    DragOnto(offered, placed);
    // The result is a new object and neither of the halves, so it has to be looked up by the
    // twin's cell.
    MergeItem* merged = PlacedAt({2, 3});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(TierOf(merged), Tier::Two);
    EXPECT_EQ(Grid().GetPlacedItems().size(), 1u);
    EXPECT_EQ(Staged(), 0);
    EXPECT_EQ(merged->Object().Position(), CellView({2, 3})->Object().Position());
    RunFrames();
    EXPECT_FALSE(halves[0]) << "both halves of a merge are gone";
    EXPECT_FALSE(halves[1]);
}

TEST_F(BackpackScreenTest, MergingOntoATwinInTheRowLeavesTheResultInTheRow) {
    // The third argument is the place along the row, so the offer at 800 lies to the right of the
    // one at 0.
    MergeItem& left = Offer("bomb", 2, 0);
    MergeItem& right = Offer("bomb", 2, 800);
    // Neither half was ever placed, so the row goes from two items to one and the grid has to stay
    // empty.
    DragOnto(right, left);
    ASSERT_EQ(Staged(), 1);
    EXPECT_EQ(TierOf(screen->GetStagingAreaItems().front().Get()), Tier::Three);
    EXPECT_TRUE(Grid().GetPlacedItems().empty());
}

TEST_F(BackpackScreenTest, ATierFourMergeShowsItsMaxBadge) {
    PlaceFirst("medkit", 3);
    MergeItem& placed = *PlacedAt({2, 3});
    // Two medkits of tier three make one of tier four, the top tier, which is marked by switching
    // on the badge object.
    DragOnto(Offer("medkit", 3), placed);
    auto& merged = dynamic_cast<MergeableMergeItem&>(*PlacedAt({2, 3}));
    EXPECT_EQ(merged.tier, Tier::Four);
    EXPECT_TRUE(merged.maxTag->IsActiveSelf());
}

TEST_F(BackpackScreenTest, AnItemDroppedOverTwoPlacedItemsPushesBothIntoTheRow) {
    MergeItem& top = Offer("bomb");
    DragTo(top, {3, 1});
    MergeItem& bottom = Offer("medkit");
    DragTo(bottom, {3, 2});
    MergeItem& crossbow = Offer("crossbow");
    // The crossbow covers (3, 2) and (3, 1), so it lands on the medkit and the bomb at once. It is
    // the twin of neither, so there is no merge and both give way.
    DragTo(crossbow, {3, 2});
    EXPECT_EQ(PlacedAt({3, 2}), &crossbow);
    EXPECT_EQ(Grid().GetPlacedItems().size(), 1u);
    EXPECT_TRUE(InRow(top));
    EXPECT_TRUE(InRow(bottom));
    // Being pushed out must also clear the item's own record of its place, not just the grid's.
    EXPECT_FALSE(top.PlacedGridPosition);
}

TEST_F(BackpackScreenTest, AnItemThatFitsNowhereGoesBackToTheRow) {
    // The open cells are columns 2 to 4 of rows 1 to 3. At (2, 1) a crossbow also needs (2, 0),
    // which is locked. The 35 cells make seven columns and five rows, numbered from 0, so row 5 at
    // (6, 5) is past the last one.
    const struct {
        const char* what;
        Vec2Int cell;
        bool placedFirst;
    } cases[] = {
        {"over a locked cell, from the row", {5, 2}, false},
        {"outside the bag, from the row", {6, 5}, false},
        {"partly over a locked cell, from the grid", {2, 1}, true},
    };
    for (const auto& [what, cell, placedFirst] : cases) {
        MergeItem& crossbow = Offer("crossbow");
        // Only the third case starts from the grid. Its failed drop sends the crossbow to the row
        // and not back to its old cell, so (3, 3) has to be free afterwards.
        if (placedFirst) DragTo(crossbow, {3, 3});
        DragTo(crossbow, cell);
        EXPECT_TRUE(InRow(crossbow)) << what;
        EXPECT_FALSE(Grid().IsItemPlaced(crossbow)) << what;
        EXPECT_EQ(CellView({3, 3})->CurrentItem(), nullptr) << what;
        // Empties the row, and lets frames pass for the destruction to finish, so that the next
        // case does not meet this crossbow.
        screen->DestroyAllFromStagingArea();
        RunFrames();
    }
}

TEST_F(BackpackScreenTest, APlacedItemDroppedBackOnItsCellStaysPut) {
    MergeItem& bomb = Offer("bomb");
    DragTo(bomb, {4, 1});
    int changes = 0;
    // Added after the first placement, so the count covers the second drag alone. Taking the bomb
    // out and putting it back would raise it, even though the end state looks the same.
    Grid().onPlacedItemsModified.Add(this, [&changes] { ++changes; });
    DragTo(bomb, {4, 1});
    EXPECT_EQ(PlacedAt({4, 1}), &bomb);
    EXPECT_EQ(changes, 0) << "it never left the grid";
}

TEST_F(BackpackScreenTest, WhileDraggingTheCellsUnderTheItemLightUpAndLockedCellsSpoilThePlacement) {
    MergeItem& shotgun = Offer("shotgun");  // Two cells wide: the cell it is placed by and the one to its left.
    PickUpAndMove(shotgun, {3, 2});
    MergeManagerUI& hands = *screen->mergeManagerUI;
    EXPECT_TRUE(hands.DraggingActiveMergeItemState.placementValid);
    EXPECT_EQ(CellView({2, 2})->frameImage->color, hands.highlightPositiveMergeableItemColor);
    // This drop matters for the next part: it places the shotgun on (3, 2) and (2, 2), where the
    // other one will then be held.
    Release();

    // Tier two over the placed tier one, so the pair cannot merge and the drop is judged by its
    // cells alone.
    MergeItem& other = Offer("shotgun", 2);
    // Held at (2, 2) it also covers (1, 2). The open cell takes the negative colour because the
    // whole placement fails, and the placed shotgun is highlighted because it lies on (2, 2).
    PickUpAndMove(other, {2, 2});
    EXPECT_FALSE(hands.DraggingActiveMergeItemState.placementValid) << "(1, 2) is locked";
    EXPECT_EQ(CellView({2, 2})->frameImage->color, hands.highlightNegativeMergeableItemColor);
    EXPECT_EQ(CellView({1, 2})->frameImage->color, CellView({1, 2})->restColor) << "locked cells take no colour";
    EXPECT_THAT(hands.ItemsBeingHighlighted(), testing::Contains(Ref<MergeItem>(shotgun)));
    Release();
    EXPECT_TRUE(InRow(other));
}

TEST_F(BackpackScreenTest, ACellPieceOpensLockedCellsOrGoesBack) {
    MergeItem& onOpen = OfferPiece("cell_single");
    DragTo(onOpen, {3, 2});
    EXPECT_TRUE(InRow(onOpen)) << "a piece opens only locked cells";

    // Taken after the refused single piece, so the pair's two cells are all that may be added to
    // it.
    const int open = Grid().CellsUnlocked();
    MergeItem& pair = OfferPiece("cell_pair");
    const Ref<MergeItem> piece = pair;
    // Placed by (6, 2), the pair also covers (5, 2). Both are locked, which is what lets it open
    // them.
    PickUpAndMove(pair, {6, 2});
    // The bag grows over this time, so its full size can be read only after it has passed.
    RunFor(BagExpansion::resizeSeconds);
    EXPECT_NEAR(screen->bagExpansion.frame->Layout().Size().x, BagExpansion::fullSize.x, 1)
        << "full size while dragged";
    // The pair does not open (6, 1), so this cell can show both halves of the rule: visible during
    // the drag, hidden again after it.
    EXPECT_EQ(CellView({6, 1})->canvasGroup->alpha, 1) << "locked cells show while a piece is dragged";
    Release();
    RunFrames();
    EXPECT_FALSE(piece) << "a placed piece is used up";
    EXPECT_EQ(Grid().CellsUnlocked(), open + 2);
    EXPECT_FALSE(Grid().GetCell({5, 2})->isLocked);
    EXPECT_FALSE(Grid().GetCell({6, 2})->isLocked);
    // Five columns of 136 plus a border of 37 on either side make 680 + 74 = 754.
    EXPECT_NEAR(screen->bagExpansion.frame->Layout().Size().x, 5 * MergeManagerUI::CELL_SIZE + 2 * 37, 0.01f)
        << "the bag shrinks back to columns 2 to 6";
    EXPECT_EQ(CellView({6, 1})->canvasGroup->alpha, 0);
    // Two hidden columns on the left make 2 * 136 = 272, and column 6 is the last, so nothing is
    // cut off on the right. One hidden row at each end gives the two values of 136.
    EXPECT_EQ(screen->bagExpansion.rectMask2D->insets, (Insets{272, 136, 0, 136}));
}

TEST_F(BackpackScreenTest, APieceDroppedBackLeavesTheBagAsItWas) {
    // Copies taken at rest. The drag makes the bag grow, so a reference would follow the change
    // and the comparison would prove nothing.
    const Vec2 size = screen->bagExpansion.frame->Layout().Size();
    const Insets mask = screen->bagExpansion.rectMask2D->insets;
    MergeItem& piece = OfferPiece("cell_single");
    DragTo(piece, {3, 3});
    EXPECT_EQ(screen->bagExpansion.frame->Layout().Size(), size);
    EXPECT_EQ(screen->bagExpansion.rectMask2D->insets, mask);
}

TEST_F(BackpackScreenTest, DecliningTheAdForAnOfferSendsItBack) {
    MergeItem& offer = Offer("bomb", 1, 900, true);
    ASSERT_TRUE(offer.LockedByAD);
    // Dropping a locked offer on open cells only asks the question; the placement waits for the
    // answer.
    DragTo(offer, {3, 2});
    ASSERT_EQ(OpenPopUps(), 1);
    EXPECT_FALSE(Grid().IsItemPlaced(offer)) << "nothing happens until the pop-up answers";
    TapBesidePopUp();
    EXPECT_EQ(OpenPopUps(), 0);
    EXPECT_TRUE(InRow(offer));
    EXPECT_TRUE(offer.LockedByAD);
    // A declined ad must not use up one of the run's unlocks.
    EXPECT_EQ(MergeSystemRuntime::instance->itemBubbleAdsWatched, 0);
}

TEST_F(BackpackScreenTest, AWatchedAdUnlocksTheOfferAndPlacesIt) {
    MergeItem& offer = Offer("bomb", 1, 900, true);
    DragTo(offer, {3, 2});
    // Stays empty until the event is raised, which tells apart an event that never came, one
    // raised before the placement (false) and one raised after it (true).
    std::optional<bool> placedWhenCounted;
    MergeManagerUI::OnWatchedAd.Add(this, [&] { placedWhenCounted = Grid().IsItemPlaced(offer); });
    // Gives the pop-up the answer that follows a watched ad, without showing one.
    TopPopUp<MergeExtraItemPopUpScreen>().OnAdDisplaySuccess(MergeExtraItemPopUpScreen::AD_PLACEMENT);
    // The event is static and the listener refers to locals of this test, so it has to come off
    // before they go. Coming off here also means that the event must be raised inside the call
    // above.
    MergeManagerUI::OnWatchedAd.Remove(this);
    RunFor(0.6);
    EXPECT_EQ(placedWhenCounted, true) << "a watched ad is counted once the item is used";
    EXPECT_EQ(PlacedAt({3, 2}), &offer);
    EXPECT_FALSE(offer.LockedByAD);
    EXPECT_EQ(MergeSystemRuntime::instance->itemBubbleAdsWatched, 1);
}

TEST_F(BackpackScreenTest, DecliningTheAdForAMergeTakesAPlacedItemOutOfTheGridBeforeTheRow) {
    MergeItem& placed = Offer("bomb");
    DragTo(placed, {3, 2});
    MergeItem& offer = Offer("bomb", 1, 900, true);
    // The locked half is the target and the free one is in the hand, so the merge has to ask for
    // an ad on account of an item that is not being dragged.
    DragOnto(placed, offer);
    ASSERT_EQ(OpenPopUps(), 1);
    TapBesidePopUp();
    // After the refusal the dragged bomb goes to the row and not back to (3, 2), so the grid and
    // the cell view must both have let go of it.
    EXPECT_TRUE(InRow(placed));
    EXPECT_FALSE(Grid().IsItemPlaced(placed)) << "an item is never both in the grid and in the row";
    EXPECT_EQ(CellView({3, 2})->CurrentItem(), nullptr);
    EXPECT_TRUE(InRow(offer)) << "the partner stays where it was";
}

TEST_F(BackpackScreenTest, DecliningTheAdForAPieceSendsItBackAndShrinksTheBag) {
    const Vec2 size = screen->bagExpansion.frame->Layout().Size();
    MergeItem& piece = OfferPiece("cell_single", 900, true);
    // The cell at (1, 2) is locked, so the piece may open it and the drop gets as far as asking
    // for the ad.
    DragTo(piece, {1, 2});
    ASSERT_EQ(OpenPopUps(), 1);
    EXPECT_EQ(TopPopUp<MergeExtraItemPopUpScreen>().adRequestOptions.Primary, AdType::Rewarded);
    TapBesidePopUp();
    EXPECT_TRUE(InRow(piece));
    EXPECT_TRUE(Grid().GetCell({1, 2})->isLocked);
    EXPECT_EQ(screen->bagExpansion.frame->Layout().Size(), size);
}

TEST_F(BackpackScreenTest, TheNoAdsCardUnlocksAnOfferAtOnceAndStillCountsIt) {
    // The card is bought through the live manager, whose going takes the card away from the tests after this one.
    const Ref<AdManager> manager = &SceneObject::Create("ads").Add<AdManager>();
    // The purchase is a static call, so the manager gets its first frames before the call needs
    // it.
    RunFrames();
    AdManager::OnNoAdsCardPurchased();
    MergeItem& offer = Offer("bomb", 1, 900, true);
    std::optional<bool> placedWhenCounted;
    MergeManagerUI::OnWatchedAd.Add(this, [&] { placedWhenCounted = Grid().IsItemPlaced(offer); });
    // No pop-up comes between: the drop itself unlocks, counts and places, so the listener can
    // come off as soon as the drag is over.
    DragTo(offer, {3, 2});
    MergeManagerUI::OnWatchedAd.Remove(this);
    EXPECT_EQ(OpenPopUps(), 0);
    EXPECT_EQ(PlacedAt({3, 2}), &offer);
    EXPECT_EQ(MergeSystemRuntime::instance->itemBubbleAdsWatched, 1);
    EXPECT_EQ(placedWhenCounted, false) << "the card counts the unlock before the item is used";
    Destroy(manager->Object());
    RunFrames();
    EXPECT_FALSE(AdManager::HasNoAdsCard());
}

TEST_F(BackpackScreenTest, AnOffersBadgeCountsTheUnlocksLeftInTheRun) {
    // Set before the offer is made, because its badge is read straight afterwards. One unlock used
    // out of three leaves 3 - 1 = 2, and the colour tag is part of the text.
    MergeSystemRuntime::instance->itemBubbleAdsWatched = 1;
    MergeItem& offer = Offer("bomb", 1, 900, true);
    EXPECT_EQ(offer.adBubble->adQtyText->Content(), "<color=green>2</color>/3");
    EXPECT_TRUE(offer.adBubble->Object().IsActiveSelf());
    EXPECT_FALSE(Offer("bomb").adBubble->Object().IsActiveSelf());
}

TEST_F(BackpackScreenTest, AnOfferWithoutATemplateFailsBeforeAnythingIsMade) {
    // An empty template has to be refused before an object is created, otherwise a half-made item
    // would be left in the row.
    EXPECT_THROW(screen->InstantiateToStagingArea({}), std::invalid_argument);
    EXPECT_EQ(Staged(), 0);
}

TEST_F(BackpackScreenTest, TheMerchantsTierRaiseLiftsOnePlacedItemOnceAndIsSpent) {
    PlaceFirst("slingshot", 1, {2, 3});
    PlaceFirst("bomb", 4, {3, 3});
    PlaceFirst("medkit", 1, {4, 3});
    // A value of 2 still means one item lifted by one tier. Two lifted items would give a count of
    // 2 below, and one lifted to tier three a count of 0.
    tierRaise.SetValue(2);
    Open();
    EXPECT_EQ(tierRaise.Value(), 0);
    // Either tier-one item may be the one chosen, so the test counts the raised ones and does not
    // name a cell.
    const int raised = (TierOf(PlacedAt({2, 3})) == Tier::Two) + (TierOf(PlacedAt({4, 3})) == Tier::Two);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(TierOf(PlacedAt({3, 3})), Tier::Four) << "a tier-four item is never raised";

    tierRaise.SetValue(1);
    // Leaves the tier-four bomb alone in the grid, so the next opening finds nothing it could
    // raise.
    Grid().RemoveItem(*PlacedAt({2, 3}));
    Grid().RemoveItem(*PlacedAt({4, 3}));
    Open();
    EXPECT_EQ(tierRaise.Value(), 0) << "spent even when nothing could be raised";
}

TEST_F(BackpackScreenTest, AMergedItemThatDoesNotFitWaitsInTheRow) {
    // Were a later tier taller than the first, it could reach past the open cells where its partner lay.
    MergeableMergeItem& partner = PlaceFirst("slingshot", 1, {2, 1});
    // Makes the next tier a crossbow, which at (2, 1) would also need the locked cell (2, 0).
    partner.nextTierMeageableMergeItemTemplate = &BackpackItemTemplate("crossbow", 2);
    // Raises the merge directly with no dragged half, so the partner is the only item that goes
    // into it.
    DragEventManager::OnShouldMergeMergeableItems.Raise(nullptr, partner);
    RunFor(0.6);
    EXPECT_TRUE(Grid().GetPlacedItems().empty());
    ASSERT_EQ(Staged(), 1) << "the result is kept, not lost";
    EXPECT_EQ(TierOf(screen->GetStagingAreaItems().front().Get()), Tier::Two);
}

TEST_F(BackpackScreenTest, TheRowKeepsItsItemsInTheOrderTheyWereLetGoAndCentresThem) {
    MergeItem& first = Offer("bomb", 1, 0);
    EXPECT_EQ(first.Object().Layout().AnchoredPosition(), Vec2(0, 0)) << "one item sits in the middle";
    MergeItem& last = Offer("medkit", 1, 800);
    MergeItem& dropped = Offer("slingshot", 1, 900);
    MergeItem& leftmost = Offer("shuriken", 1, -900);
    EXPECT_THAT(screen->GetStagingAreaItems(), testing::ElementsAre(Ref<MergeItem>(leftmost), Ref<MergeItem>(first),
                                                                    Ref<MergeItem>(last), Ref<MergeItem>(dropped)));
    // Let go halfway between its two neighbours, the item moves from the end of the row to the
    // place between them.
    PickUpAndMoveFinger(dropped, (Grip(first) + Grip(last)) / 2.0f);
    Release();
    EXPECT_THAT(screen->GetStagingAreaItems(), testing::ElementsAre(Ref<MergeItem>(leftmost), Ref<MergeItem>(first),
                                                                    Ref<MergeItem>(dropped), Ref<MergeItem>(last)));
    // One cell and the preferred gap make 136 + 32 = 168 from centre to centre. Four items centred
    // on 0 therefore sit at -252, -84, 84 and 252.
    constexpr float step = MergeManagerUI::CELL_SIZE + 32;
    EXPECT_FLOAT_EQ(first.Object().Layout().AnchoredPosition().x, -step / 2);
    EXPECT_FLOAT_EQ(dropped.Object().Layout().AnchoredPosition().x, step / 2) << "the preferred gap, centred";
    EXPECT_FLOAT_EQ(leftmost.Object().Layout().AnchoredPosition().x, -step * 1.5f);
}

TEST_F(BackpackScreenTest, ARowTooWideSqueezesItsGapsAndTallItemsSitLower) {
    for (int i = 0; i < 5; ++i) Offer("storm_jar", 1, 100 * i);
    const auto& items = screen->GetStagingAreaItems();
    // The distance between two centres less one width is the gap, as the items are equally wide.
    // It is negative when they overlap.
    const float gap = items[1]->Object().Layout().AnchoredPosition().x -
                      items[0]->Object().Layout().AnchoredPosition().x - items[1]->width;
    // The row keeps a margin of six per cent of the screen's width at each side.
    const float available = MergeStagingArea::screenWidth * (1 - 2 * 0.06f);
    // Five jars of two cells each need 5 * 272 = 1360, and whatever is left of the available
    // width, even below zero, is shared by the four gaps between them.
    EXPECT_NEAR(gap, (available - 5 * 272) / 4, 0.01f) << "the items overlap";
    // Half a cell, 136 / 2, for the one cell by which a jar is taller than a single-cell item.
    EXPECT_FLOAT_EQ(items[0]->Object().Layout().AnchoredPosition().y, -68) << "two cells tall";
}

TEST_F(BackpackScreenTest, AHurriedHandLosesNothing) {
    MergeManagerUI& hands = *screen->mergeManagerUI;
    MergeItem& bomb = Offer("bomb");
    MergeItem& locked = Offer("medkit", 1, 900, true);

    // Two drags, the second begun in the frame the first one ends.
    PickUpAndMove(bomb, {3, 2});
    // No time to settle, so the next drag begins while the drop is still being finished.
    Release(0);
    DragTo(bomb, {4, 1});
    EXPECT_EQ(PlacedAt({4, 1}), &bomb);
    EXPECT_EQ(CellView({3, 2})->CurrentItem(), nullptr) << "it left its first cell";

    // A tap is no drag: nothing moves, nothing asks for an ad.
    for (MergeItem* tapped : {&bomb, &locked}) {
        // Down and up at the same point, first for a placed item and then for a locked offer. The
        // wait afterwards gives a drag begun by mistake the time to show itself.
        const Vec2 grip = Grip(*tapped);
        Pointer::Down(1, grip);
        Pointer::Up(1, grip);
        RunFor(settleSeconds);
    }
    EXPECT_EQ(PlacedAt({4, 1}), &bomb);
    EXPECT_TRUE(InRow(locked));
    EXPECT_EQ(OpenPopUps(), 0);

    // Let go beyond the screen's edge, a placed item comes back to the row.
    PickUpAndMoveFinger(bomb, Screen::CanvasToWindow({-200, 2100}));
    Release();
    EXPECT_TRUE(InRow(bomb));
    EXPECT_FALSE(Grid().IsItemPlaced(bomb));
    EXPECT_TRUE(hands.ItemsBeingHighlighted().empty());
    // The bomb and the locked medkit: the item let go outside is neither lost nor doubled.
    EXPECT_EQ(Staged(), 2);
}

TEST_F(BackpackScreenTest, AMergedItemPickedUpAtOnceKeepsItsSize) {
    PlaceFirst("slingshot");
    PickUpAndMoveFinger(Offer("slingshot"), Grip(*PlacedAt({2, 3})));
    // Stops a tenth of a second after the drop, while the merged item is still being scaled by its
    // punch.
    Release(0.1);
    MergeItem& merged = *PlacedAt({2, 3});
    // An assertion about the test itself: were the punch already over, the pick-up would interrupt
    // nothing and the rest would prove nothing.
    ASSERT_NE(merged.Object().LocalScale(), Vec3(1)) << "caught in the middle of its merge punch";
    PickUpAndMove(merged, {3, 2});
    Release();
    RunFor(1);
    EXPECT_EQ(PlacedAt({3, 2}), &merged);
    // The drag must not take the scale it caught in mid-punch for the item's own size.
    EXPECT_EQ(merged.Object().LocalScale(), Vec3(1));
}

TEST_F(BackpackScreenTest, APieceThatOpensNothingGoesBackAndTheBagShrinksEvenAfterQuickDrags) {
    const Vec2 size = screen->bagExpansion.frame->Layout().Size();
    const Insets mask = screen->bagExpansion.rectMask2D->insets;
    MergeItem& pair = OfferPiece("cell_pair");
    // Picked up again while the bag still shrinks from the drag before.
    PickUpAndMoveFinger(pair, Screen::CanvasToWindow({1300, 900}));
    // Half the time the bag needs to shrink, so the second drag finds it between its two sizes.
    Release(BagExpansion::resizeSeconds / 2);
    // The pair would take (5, 2) and (4, 2). One open cell among the two is enough to refuse it.
    DragTo(pair, {5, 2});
    RunFor(BagExpansion::resizeSeconds);
    EXPECT_TRUE(InRow(pair)) << "(4, 2) is open";
    // Mask and size were noted before the first drag. A second drag that took the half-shrunk bag
    // for its resting state would end on other values.
    EXPECT_EQ(screen->bagExpansion.rectMask2D->insets, mask);
    EXPECT_TRUE(Grid().GetCell({5, 2})->isLocked);
    EXPECT_EQ(screen->bagExpansion.frame->Layout().Size(), size);
    EXPECT_EQ(CellView({5, 2})->canvasGroup->alpha, 0) << "locked cells hide again";
}

using BackpackOpeningTest = BackpackTest;

TEST_F(BackpackOpeningTest, TheFirstOpeningFitsTheBagToTheOpenCellsAndLaterOnesDoNot) {
    Load();
    // Has to come before the first opening, because that is when the bag is fitted to the open
    // cells.
    Grid().UnlockCells(1);
    Open();
    // A reference, so the checks after the second opening read the bag as it is then.
    const BagExpansion& bag = screen->bagExpansion;
    constexpr float cell = MergeManagerUI::CELL_SIZE;
    // Five of seven columns and three of five rows show, which leaves one cell to cut off on each
    // side. The frame is then 680 + 74 = 754 wide and 408 + 70 = 478 tall.
    EXPECT_EQ(bag.rectMask2D->insets, (Insets{cell, cell, cell, cell})) << "columns 1 to 5 of rows 1 to 3 show";
    EXPECT_NEAR(bag.frame->Layout().Size().x, 5 * cell + 74, 0.01f);
    EXPECT_NEAR(bag.frame->Layout().Size().y, 3 * cell + 70, 0.01f);
    screen->Close();
    // Opens more cells while the screen is shut; the next opening has to leave the mask as it was.
    Grid().UnlockCells(2);
    Open();
    EXPECT_EQ(bag.rectMask2D->insets, (Insets{cell, cell, cell, cell}));
    EXPECT_TRUE(screen->IsOpen());
}

TEST_F(BackpackOpeningTest, TheHintShowsAtEveryOpeningUntilItIsClosedOnce) {
    Load(false);
    screen->DOOpen(settings);
    // Looks before the pop-up has come up: input must already be held, or a quick finger could
    // start a drag under the hint.
    RunFrames(2);
    EXPECT_FALSE(Pointer::InterfaceInputEnabled()) << "input waits for the hint";
    RunFor(0.6);
    ASSERT_EQ(OpenPopUps(), 1);
    EXPECT_NE(popUpController->contentRoot->Children().back()->Find<BackpackTutorialPopUpScreen>(), nullptr);
    popUps.RequestPop();
    RunFor(0.6);
    // Closing the hint leaves the seen mark in the preferences, and the opening after it comes up
    // without a pop-up.
    EXPECT_EQ(Preferences::GetInt(BackpackTutorialUI::PREFS_KEY), BackpackTutorialUI::seen);
    screen->Close();
    Open();
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(BackpackOpeningTest, ASeenHintNeverShowsNorHoldsInput) {
    Load(true);
    screen->DOOpen(settings);
    RunFrames(2);
    EXPECT_TRUE(Pointer::InterfaceInputEnabled());
    RunFor(0.6);
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(BackpackOpeningTest, TheGameplaySceneTakesTheScreenShutFromItsTemplate) {
    Ref<SceneObject> ui;
    // A bare canvas stands for the scene's interface, so what is found on the screen below comes
    // from its template.
    LoadScene(
        [&ui](SceneBuilder& scene) {
            const Builder root = scene.Root("ui").Size({1, 1});
            root.Add<Canvas>();
            ui = root;
        },
        "Gameplay");
    SceneObject& made = BackpackScreenTemplate().Instantiate(ui);
    RunFrames();
    // The screen has to be reachable through Instance although its canvas is still off.
    ASSERT_EQ(BackpackUI::Instance, Ref(made.Get<BackpackUI>()));
    EXPECT_FALSE(made.Get<Canvas>().IsEnabled()) << "the battle opens it";
    EXPECT_EQ(made.Get<MergeManagerUI>().GetGridCells().size(), 35u);
    // Compares which variable is wired in, not its value: a separate variable with an equal value
    // would never see the run's changes.
    EXPECT_EQ(made.Get<BackpackUI>().increaseRandomWeaponTier, Ref(RunValues().increaseRandomWeaponTier));
    Scenes::Unload("Gameplay");
}

}  // namespace
}  // namespace rm
