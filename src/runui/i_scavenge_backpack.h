#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/sequence.h"

namespace rm {

class MergeItem;
class MergeSystemSettingsSO;
class Sprite;

/// What the scavenge panel asks of the run's backpack screen: the container above the bag, the staging row under
/// it, and the bag itself, opened for the player to pack what the container held and closed once they are done.
class IScavengeBackpack {
public:
    virtual ~IScavengeBackpack() = default;

    virtual Tween DOOpen(Ref<MergeSystemSettingsSO> settings) = 0;
    virtual void Close() = 0;
    /// Hides the container and the row and switches the screen off.
    virtual void Deactivate() = 0;
    virtual void ShowStagingArea() = 0;
    virtual Tween DOHideStagingArea() = 0;
    virtual Tween DOShowItemContainer(const Sprite* sprite) = 0;
    virtual Sequence DOHideItemContainer() = 0;
    virtual const std::vector<Ref<MergeItem>>& GetStagingAreaItems() const = 0;
    virtual void DestroyAllFromStagingArea() = 0;
};

}  // namespace rm
