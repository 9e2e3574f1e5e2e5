#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace rm {

class MergeGridSO;
class MergeItem;
class MergeableMergeItem;
class MergeSystemSettingsSO;
class SceneObject;
class Sprite;
class Template;
struct MergeItemToInstantiate;

/// The backpack screen as the battle sees it: the chest's item container, the staging row the offers go into, and
/// the bag that opens for the merge phase and closes for the fight. The names are the backpack screen's own.
class IBackpackScreen {
public:
    virtual ~IBackpackScreen() = default;

    /// Binds the screen to the run's grid and settings at once; the returned tween only grows the bag.
    virtual Tween DOOpen(Ref<MergeSystemSettingsSO> settings) = 0;
    virtual void Close() = 0;
    /// Hides the container and the staging row and switches the screen's canvas off.
    virtual void Deactivate() = 0;
    virtual void ShowStagingArea() = 0;
    virtual Tween DOHideStagingArea() = 0;
    virtual Tween DOShowItemContainer(const Sprite* sprite) = 0;
    /// 0.4 s of shrinking and fading.
    virtual Sequence DOHideItemContainer() = 0;
    virtual MergeItem& InstantiateToStagingArea(const MergeItemToInstantiate& record) = 0;
    virtual Ref<SceneObject> GetStagingAreaTransform() const = 0;
    /// Left to right.
    virtual const std::vector<Ref<MergeItem>>& GetStagingAreaItems() const = 0;
    virtual void DestroyAllFromStagingArea() = 0;
    virtual MergeableMergeItem& PlaceInitialItem(MergeGridSO& grid, Vec2Int pos, const Template* itemTemplate) = 0;
};

}  // namespace rm
