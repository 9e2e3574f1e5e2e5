#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/template.h"
#include "foundation/channels/variables.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_settings_so.h"
#include "profile/feature_unlock_data.h"
#include "support/data_folder_test.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

class BackpackUI;
class MergeGridCellUI;
class MergeItem;
class MergeableMergeItem;

/// A run's backpack screen on a screen-sized canvas, with a pop-up layer above it, over the shipped backpack grid and
/// items, and a finger that drags through the canvas's real hit-testing. The hint is taken as seen unless a test
/// says otherwise before it opens the screen.
class BackpackTest : public DataFolderTest {
protected:
    /// The opening, the row's layout and a pop-up's show, with room to spare.
    static constexpr double settleSeconds = 0.6;

    BackpackTest();
    ~BackpackTest() override;

    /// Builds the scene; `hintSeen` is what the preferences say of the backpack hint.
    void Load(bool hintSeen = true);
    /// Opens the backpack and lets the opening play out.
    void Open();

    MergeItem& Offer(const std::string& id, int tier = 1, int position = 0, bool lockedByAD = false);
    MergeItem& OfferPiece(const std::string& id, int position = 0, bool lockedByAD = false);
    MergeableMergeItem& PlaceFirst(const std::string& id, int tier = 1, Vec2Int cell = {2, 3});

    /// The window point of a cell's centre, also of a cell beyond the grid.
    Vec2 CellPoint(Vec2Int cell) const;
    /// Where the finger holds the item: its hot spot's centre.
    static Vec2 Grip(const MergeItem& item);
    /// Presses the item where the finger holds it and moves it until the cell it is placed by lies on `cell`.
    void PickUpAndMove(MergeItem& item, Vec2Int cell);
    /// Presses the item and moves the finger to `point`.
    void PickUpAndMoveFinger(MergeItem& item, Vec2 point);
    /// Lifts the finger, over the cell it was moved to should the view have moved, and lets what follows play for
    /// `seconds`.
    void Release(double seconds = settleSeconds);
    void DragTo(MergeItem& item, Vec2Int cell);
    /// Drags the item onto the other item's hot spot.
    void DragOnto(MergeItem& item, MergeItem& partner);

    MergeGridSO& Grid() const;
    int Staged() const;
    bool InRow(MergeItem& item) const;
    /// The item placed by that cell, or null.
    MergeItem* PlacedAt(Vec2Int cell) const;
    Ref<MergeGridCellUI> CellView(Vec2Int cell) const;
    int OpenPopUps() const { return popUpController->Count(); }
    template <class Screen>
    Screen& TopPopUp() const {
        return popUpController->contentRoot->Children().back()->template Get<Screen>();
    }
    /// A tap on the dimmed screen beside a pop-up's panel.
    void TapBesidePopUp();

    PopUpChannelSO popUps{"pop-ups"};
    ToastChannelSO toasts{"toasts"};
    FeatureUnlockAfterStage privilegeCards{"privilege_cards"};
    CustomVariables::IntVariable tierRaise{"tier raise"};
    FloatVariable screenTop{"screen top"};
    FloatVariable screenBottom{"screen bottom"};
    std::unique_ptr<MergeGridSO> gridTemplate;
    MergeSystemSettingsSO settings{"stage backpack"};
    std::deque<Template> templates;
    BackpackUI* screen = nullptr;
    PopUpController* popUpController = nullptr;

private:
    Vec2 held{0};
    /// The cell that `PickUpAndMove` aimed the item at, and the finger's grip from the item's placing point.
    std::optional<std::pair<Vec2Int, Vec2>> aimedAt;
};

}  // namespace rm
