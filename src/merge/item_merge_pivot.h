#pragma once

#include "engine/scene/component.h"

namespace rm {

class MergeableMergeItem;

/// The hot spot of a mergeable item, on a child object: the point that follows the finger, and the target that
/// another item is dropped on to merge with this one.
class ItemMergePivot final : public Component {
public:
    Ref<MergeableMergeItem> mergeableMergeItem;
};

}  // namespace rm
