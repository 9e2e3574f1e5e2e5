#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/channels/variables.h"
#include "merge/bag_expansion.h"
#include "merge/merge_item_to_instantiate.h"
#include "runui/i_backpack_screen.h"

namespace rm {

class AudioCueSO;
class Canvas;
class CellMergeItem;
class Image;
class MergeGridCellUI;
class MergeGridSO;
class MergeItem;
class MergeManagerUI;
class MergeSystemSettingsSO;
class MergeableMergeItem;
class Sprite;
class Template;

/// The backpack screen of a run, one in the gameplay scene. It opens the backpack over the day-event screen, shows
/// the chest's item container and the staging row, binds the backpack's hands to the run's grid at every opening,
/// places the run's first item, counts the ad-locked offers the player unlocked, and raises one placed item by a tier
/// at the opening after a merchant skill asked for it. Its bag fits the open cells at the run's first opening, opens
/// fully while a cell piece is dragged and widens with every cell a piece opens.
class BackpackUI final : public Component, public IBackpackScreen {
public:
    static constexpr float openSeconds = 0.2f;
    static constexpr float openOvershoot = 3;
    static constexpr float stagingAreaWidth = 1080;
    static constexpr float hiddenStagingAreaWidth = -200;
    static constexpr float hideStagingAreaSeconds = 0.5f;
    static constexpr float showContainerSeconds = 0.3f;
    static constexpr float hideContainerScale = 0.75f;
    static constexpr float hideContainerSeconds = 0.4f;
    static constexpr float luckyDelaySeconds = 0.25f;

    /// The one made last; empty once it is gone.
    static inline Ref<BackpackUI> Instance;

    /// Off while the backpack is not in use.
    Ref<Canvas> canvas;
    Ref<MergeManagerUI> mergeManagerUI;
    /// Scaled from 0, closed, to 1, open.
    Ref<SceneObject> backpackRectTransform;
    BagExpansion bagExpansion;
    /// The staging row's strip.
    Ref<SceneObject> stagingAreaVisualRT;
    /// The chest's item container above the backpack.
    Ref<Image> itemContainerImage;
    Ref<AudioCueSO> openAudio;
    Ref<AudioCueSO> closeAudio;
    /// Set above 0 by a merchant skill: one placed item gains a tier at the next opening.
    Ref<CustomVariables::IntVariable> increaseRandomWeaponTier;

    /// The opening animation starts, and it has ended.
    static inline Event<> OnWillOpen;
    static inline Event<> OnOpen;

    /// Binds the backpack to the run's grid and scales it open. The bag fits the open cells at the first opening.
    Tween DOOpen(Ref<MergeSystemSettingsSO> settings) override;
    void Close() override;
    void ShowStagingArea() override;
    Tween DOHideStagingArea() override;
    Tween DOShowItemContainer(const Sprite* sprite) override;
    Sequence DOHideItemContainer() override;
    /// Hides the container and the row and turns the screen's canvas off.
    void Deactivate() override;

    /// Makes an offer's item in the staging row, marked as the offer says. Throws when it names no template.
    MergeItem& InstantiateToStagingArea(const MergeItemToInstantiate& record) override;
    Ref<SceneObject> GetStagingAreaTransform() const override;
    const std::vector<Ref<MergeItem>>& GetStagingAreaItems() const override;
    void DestroyAllFromStagingArea() override;
    /// Makes the item in the cell at `pos` of the grid. The battle puts the run's first item at (2, 3).
    MergeableMergeItem& PlaceInitialItem(MergeGridSO& grid, Vec2Int pos, const Template* itemTemplate) override;
    void TryIncreaseRandomWeaponTier();

    bool IsOpen() const { return isOpen; }
    bool IsInitialized() const { return isInitialized; }
    Ref<MergeGridSO> Grid() const { return mergeGridSO; }
    Ref<MergeSystemSettingsSO> Settings() const { return mergeGridSettingsSO; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void CountWatchedAd();
    void OnBeginDragCellPiece();
    void OnEndDragCellPiece();
    void OnPlacedCellPiece(Ref<CellMergeItem> piece, Ref<MergeGridCellUI> cell);

    Ref<MergeGridSO> mergeGridSO;
    Ref<MergeSystemSettingsSO> mergeGridSettingsSO;
    bool isOpen = false;
    bool isInitialized = false;
};

}  // namespace rm
