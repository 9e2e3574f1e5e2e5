#include <gmock/gmock.h>

#include <filesystem>

#include "content/backpack_fixture.h"
#include "merge/backpack_ui.h"
#include "merge/merge_item.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

/// The backpack on a phone's own screen, 1080 wide and as tall as the parameter says, drawn for a look beside the
/// mock-up: a packed bag with offers waiting, an item in the hand, a piece in the hand, and the ad pop-up.
class BackpackPicturesTest : public BackpackTest, public testing::WithParamInterface<int> {
protected:
    BackpackPicturesTest() : display(1080, GetParam()) {
        Load();
        Open();
        PlaceFirst("slingshot", 2);
        DragTo(Offer("crossbow", 2), {3, 2});
        DragTo(Offer("bomb", 3), {4, 1});
        DragTo(Offer("medkit"), {2, 2});
        Offer("harpoon");
        Offer("bomb", 3, 300);
        Offer("shuriken", 4, 600);
        OfferPiece("cell_corner", 900, true);
    }

    void Picture(const std::string& name) const {
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        display.SavePicture(folder / (name + "_" + std::to_string(GetParam()) + ".png"));
    }

    OffscreenDisplay display;
};

TEST_P(BackpackPicturesTest, AnItemInTheHandLightsTheCellsItWouldTake) {
    MergeItem& harpoon = *screen->GetStagingAreaItems().front();
    PickUpAndMove(harpoon, {4, 3});
    Picture("backpack_drag");
    Release();
    Picture("backpack_packed");
}

TEST_P(BackpackPicturesTest, APieceInTheHandOpensTheBagAndShowsItsLockedCells) {
    MergeItem& piece = *screen->GetStagingAreaItems().back();
    PickUpAndMove(piece, {6, 2});
    RunFor(0.3);
    Picture("backpack_piece");
    Release();
    RunFor(0.6);
    Picture("backpack_extra_item");
}

TEST_P(BackpackPicturesTest, AMergeBurstsInTheColourOfItsTier) {
    const auto& row = screen->GetStagingAreaItems();
    MergeItem& bomb = *row[1];
    PickUpAndMoveFinger(bomb, Grip(*PlacedAt({4, 1})));
    Release(0.35);
    Picture("backpack_merge");
}

INSTANTIATE_TEST_SUITE_P(Screens, BackpackPicturesTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
