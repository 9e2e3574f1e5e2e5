/*
 * Checks merging, dragging, selling and the small effects of merge items. The tests call the drag
 * handlers directly with hand-made pointer events, and the fixture logs what DragEventManager
 * raises, so most drag checks compare an ordered list of names. Both the events and the last merge
 * target are static, and the target carries over from one drag to the next unless it is cleared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "merge/active_merge_item.h"
#include "merge/ad_bubble.h"
#include "merge/cell_merge_item.h"
#include "merge/drag_event_manager.h"
#include "merge/item_merge_pivot.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Tier = MergeableMergeItem::Tier;

/// Items with pivots, and a log of every drag event in the order raised.
class MergeItemTest : public EngineTest {
protected:
    MergeItemTest() {
        // A target left by an earlier test would add an "exit" line to the first drag here, so it
        // is cleared both before and after each test.
        MergeableMergeItem::lastMergeTarget = nullptr;
        DragEventManager::OnBeginDragMergeableItem.Add(this,
                                                       [this](Ref<MergeableMergeItem> item) { Log("begin", item); });
        DragEventManager::OnDragMergeableItem.Add(this, [this](Ref<MergeableMergeItem> item) { Log("drag", item); });
        DragEventManager::OnEndDragMergeableItem.Add(this, [this](Ref<MergeableMergeItem> item) { Log("end", item); });
        // Enter and merge events carry two items, and the log keeps the hovered one, since the
        // dragged one is known in each test.
        DragEventManager::OnOverlapEnterMergeableItem.Add(
            this, [this](Ref<MergeableMergeItem>, Ref<MergeableMergeItem> hovered) { Log("enter", hovered); });
        DragEventManager::OnOverlapExitMergeableItem.Add(this,
                                                         [this](Ref<MergeableMergeItem> item) { Log("exit", item); });
        DragEventManager::OnShouldMergeMergeableItems.Add(
            this, [this](Ref<MergeableMergeItem>, Ref<MergeableMergeItem> hovered) { Log("merge", hovered); });
        DragEventManager::OnEndDragCellMergeItem.Add(this,
                                                     [this](Ref<CellMergeItem>) { events.push_back("piece end"); });
    }
    ~MergeItemTest() override { MergeableMergeItem::lastMergeTarget = nullptr; }

    // Item and pivot are linked both ways. The pointer hits the pivot's object, from which the
    // dragged item finds the item behind it, and the item needs its own pivot to follow the
    // finger.
    ActiveMergeItem& Item(const std::string& name, const std::string& id, Tier tier) {
        SceneObject& object = SceneObject::Create(name);
        ActiveMergeItem& item = object.Add<ActiveMergeItem>();
        item.itemID = id;
        item.tier = tier;
        item.canvasGroup = object.Add<CanvasGroup>();
        SceneObject& pivotObject = SceneObject::Create(name + " pivot");
        pivotObject.SetParent(object);
        ItemMergePivot& pivot = pivotObject.Add<ItemMergePivot>();
        pivot.mergeableMergeItem = item;
        item.mergePivot = pivot;
        return item;
    }

    /// A drag step with the pointer over `hovered`.
    static PointerEvent Over(Ref<SceneObject> hovered) {
        PointerEvent event;
        event.dragging = true;
        event.hovered = hovered;
        return event;
    }
    // Hovering an item means hovering its pivot, not the object that holds the item.
    static PointerEvent Over(const MergeItem& item) { return Over(item.mergePivot->Object()); }

    void Log(const std::string& what, const Ref<MergeableMergeItem>& item) {
        events.push_back(what + " " + item->Object().name);
    }

    std::vector<std::string> events;
};

TEST_F(MergeItemTest, OnlyDifferentItemsOfOneIdAndTierBelowFourMerge) {
    struct Case {
        const char* what;
        std::string otherId;
        Tier tier;
        Tier otherTier;
        bool merges;
    };
    // Tier four is the top, so even an equal pair is refused there. The id and the tier must both
    // match.
    const std::vector<Case> cases{
        {"tier three pair", "bomb", Tier::Three, Tier::Three, true},
        {"tier one pair", "bomb", Tier::One, Tier::One, true},
        {"tier four pair", "bomb", Tier::Four, Tier::Four, false},
        {"tiers two and three", "bomb", Tier::Two, Tier::Three, false},
        {"other id", "medkit", Tier::One, Tier::One, false},
    };
    for (const Case& test : cases) {
        ActiveMergeItem& a = Item("a", "bomb", test.tier);
        ActiveMergeItem& b = Item("b", test.otherId, test.otherTier);
        EXPECT_EQ(a.CanMergeWith(b), test.merges) << test.what;
        // The answer must not depend on which of the two is being dragged.
        EXPECT_EQ(b.CanMergeWith(a), test.merges) << test.what;
    }
    ActiveMergeItem& alone = Item("alone", "bomb", Tier::One);
    // An item matches its own id and tier, so being the same object has to be ruled out
    // separately.
    EXPECT_FALSE(alone.CanMergeWith(alone));
}

TEST_F(MergeItemTest, SellPricesGoByTierAndPiecesSellForTen) {
    const std::vector<std::pair<Tier, int>> prices{{Tier::One, 4}, {Tier::Two, 6}, {Tier::Three, 10}, {Tier::Four, 18}};
    for (const auto& [tier, price] : prices) EXPECT_EQ(Item("item", "bomb", tier).GetSellPrice(), price);
    EXPECT_EQ(SceneObject::Create("piece").Add<CellMergeItem>().GetSellPrice(), 10);
}

TEST_F(MergeItemTest, APartnerIsEnteredAndLeftOnceAndThePreviousLeftBeforeTheNext) {
    ActiveMergeItem& dragged = Item("dragged", "bomb", Tier::One);
    ActiveMergeItem& first = Item("first", "bomb", Tier::One);
    ActiveMergeItem& second = Item("second", "bomb", Tier::One);
    ActiveMergeItem& stranger = Item("stranger", "medkit", Tier::One);
    SceneObject& floor = SceneObject::Create("floor");

    dragged.OnBeginDrag(Over(floor));
    // While dragged, the item lets raycasts through so that the pointer can reach what lies under
    // it. The end of the drag turns blocking on again.
    EXPECT_FALSE(dragged.canvasGroup->blocksRaycasts);
    dragged.OnDrag(Over(first));
    dragged.OnDrag(Over(first));
    dragged.OnDrag(Over(second));
    dragged.OnDrag(Over(stranger));
    dragged.OnDrag(Over(dragged));
    dragged.OnDrag(Over(floor));
    dragged.OnEndDrag(Over(floor));

    // Within a step, exit comes before enter and both before "drag". The second step over "first"
    // adds only a drag, because the target has not changed. The stranger, the dragged item itself
    // and the floor are no partners, so "second" is left once and nothing is entered.
    EXPECT_THAT(events, testing::ElementsAre("begin dragged", "enter first", "drag dragged", "drag dragged",
                                             "exit first", "enter second", "drag dragged", "exit second",
                                             "drag dragged", "drag dragged", "drag dragged", "end dragged"));
    EXPECT_TRUE(dragged.canvasGroup->blocksRaycasts);
    EXPECT_FALSE(MergeableMergeItem::lastMergeTarget);
}

TEST_F(MergeItemTest, DroppingOnAPartnerAsksForAMergeInsteadOfEndingTheDrag) {
    ActiveMergeItem& dragged = Item("dragged", "bomb", Tier::Two);
    ActiveMergeItem& partner = Item("partner", "bomb", Tier::Two);
    dragged.OnBeginDrag(Over(nullptr));
    dragged.OnDrag(Over(partner));
    events.clear();
    dragged.OnEndDrag(Over(partner));
    // A merge replaces the end event, so a listener waiting only for "end" does not hear of this
    // drop. The target stays set after it.
    EXPECT_THAT(events, testing::ElementsAre("merge partner"));
    EXPECT_EQ(MergeableMergeItem::lastMergeTarget, Ref<MergeableMergeItem>(partner));

    // The target left over from a finished drag is let go as the next drag begins.
    events.clear();
    partner.OnBeginDrag(Over(nullptr));
    EXPECT_THAT(events, testing::ElementsAre("exit partner", "begin partner"));
}

TEST_F(MergeItemTest, APartnerThatNoLongerMatchesIsLeftOnDrop) {
    ActiveMergeItem& dragged = Item("dragged", "bomb", Tier::Two);
    ActiveMergeItem& partner = Item("partner", "bomb", Tier::Two);
    dragged.OnDrag(Over(partner));
    // The match is tested again on drop, so a partner that changed after it was entered is left
    // and the drag ends normally instead of asking for a merge.
    partner.tier = Tier::Three;  // merged up by a merchant meanwhile
    events.clear();
    dragged.OnEndDrag(Over(partner));
    EXPECT_THAT(events, testing::ElementsAre("exit partner", "end dragged"));
}

TEST_F(MergeItemTest, TheDraggedItemKeepsItsPivotUnderTheFinger) {
    ActiveMergeItem& dragged = Item("dragged", "bomb", Tier::One);
    // The pivot is moved off the item's origin so that the test can tell whether the pivot or the
    // origin follows the finger.
    dragged.mergePivot->Object().SetLocalPosition({10, 20, 0});
    PointerEvent event = Over(nullptr);
    event.position = {300, 400};
    dragged.OnDrag(event);
    EXPECT_EQ(dragged.Object().Position(), Vec3(0)) << "off any canvas the finger has no place on it";

    SceneObject& canvasObject = SceneObject::Create("canvas");
    canvasObject.Add<RectLayout>().SetSize({1080, 1920});
    canvasObject.Add<Canvas>();
    dragged.Object().SetParent(canvasObject);
    dragged.OnDrag(event);
    const SceneObject& pivot = dragged.mergePivot->Object();
    // The pivot's world position is turned back into window coordinates, the space in which the
    // pointer event gives its position.
    const Vec2 underFinger = CanvasPoints::WorldToWindow(pivot, pivot.Position());
    EXPECT_NEAR(underFinger.x, 300, 0.01f);
    EXPECT_NEAR(underFinger.y, 400, 0.01f);
}

TEST_F(MergeItemTest, ACandidateReturnsToWhereItShookAndForgetsThatPlace) {
    ActiveMergeItem& candidate = Item("candidate", "bomb", Tier::One);
    candidate.Object().SetPosition({100, 50, 0});
    candidate.StartMergeCandidateAnimation();
    // A few frames let the shake move the item, so that returning to (100, 50) is the work of the
    // stop.
    RunFrames(5);
    candidate.StopMergeCandidateAnimation();
    EXPECT_EQ(candidate.Object().Position(), Vec3(100, 50, 0));
    EXPECT_EQ(Tweens::Count(), 0);

    // Moved into the grid afterwards, a second stop must leave it where it now is.
    candidate.Object().SetPosition({300, 50, 0});
    // If the start place were still remembered, this call would pull the item back to (100, 50),
    // out of the cell it had been given.
    candidate.StopMergeCandidateAnimation();
    EXPECT_EQ(candidate.Object().Position(), Vec3(300, 50, 0));
}

TEST_F(MergeItemTest, CellPiecesReportTheirDrop) {
    CellMergeItem& piece = SceneObject::Create("piece").Add<CellMergeItem>();
    piece.OnEndDrag(Over(nullptr));
    EXPECT_THAT(events, testing::ElementsAre("piece end"));
}

TEST_F(MergeItemTest, OnlyAnItemWithABadgeIsAdLocked) {
    ActiveMergeItem& bare = Item("bare", "bomb", Tier::One);
    // With no badge to show, the request is ignored and the item stays usable.
    bare.SetLockedByAD("0/1");
    EXPECT_FALSE(bare.LockedByAD);

    ActiveMergeItem& offer = Item("offer", "bomb", Tier::One);
    SceneObject& badge = SceneObject::Create("badge");
    badge.SetParent(offer.Object());
    // The badge starts hidden, so seeing it active later proves that locking switched it on.
    badge.SetActive(false);
    offer.adBubble = badge.Add<AdBubble>();
    offer.SetLockedByAD("0/1");
    EXPECT_TRUE(offer.LockedByAD);
    EXPECT_TRUE(badge.IsActiveSelf());
    offer.SetUnlocked();
    EXPECT_FALSE(offer.LockedByAD);
    EXPECT_FALSE(badge.IsActiveSelf());
}

TEST_F(MergeItemTest, TheLuckyLabelFlashesAfterItsDelayAndFadesAway) {
    ActiveMergeItem& item = Item("lucky", "bomb", Tier::One);
    SceneObject& label = SceneObject::Create("label");
    label.SetParent(item.Object());
    CanvasGroup& group = label.Add<CanvasGroup>();
    group.alpha = 0;
    item.luckyTextCanvasGroup = group;
    item.TryShowLucky(0.5f);
    // The checks fall at 0.4, 0.6, 1.8 and 2.6 seconds. The label is still hidden before the 0.5
    // second delay ends, fully visible at the next two and gone at the last.
    RunFor(0.4);
    EXPECT_EQ(group.alpha, 0);
    RunFor(0.2);
    EXPECT_EQ(group.alpha, 1);
    RunFor(1.2);
    EXPECT_EQ(group.alpha, 1) << "held for a second after the punch";
    RunFor(0.8);
    EXPECT_EQ(group.alpha, 0);
    // The punch changes the scale, which has to be back at 1 for the next flash.
    EXPECT_EQ(label.LocalScale(), Vec3(1));
}

TEST_F(MergeItemTest, AShapeSpansItsOffsetsInCells) {
    // The size is that of the bounding box at 136 per cell. Three cells in an L span 2 x 2, giving
    // 272 each way with the missing corner counted. No offsets give 0, not one cell.
    EXPECT_EQ(MergeItem::ShapeSize({{0, 0}, {1, 0}, {1, 1}}), Vec2(272, 272));
    EXPECT_EQ(MergeItem::ShapeSize({{0, 0}, {0, 1}, {0, 2}}), Vec2(136, 408));
    EXPECT_EQ(MergeItem::ShapeSize({}), Vec2(0));
}

}  // namespace
}  // namespace rm
