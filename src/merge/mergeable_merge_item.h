#pragma once

#include <cstdint>
#include <optional>

#include "merge/merge_item.h"

namespace rm {

class Template;

/// An item that merges: two different items of the same id and the same tier below four make one of the next tier,
/// built from the hovered item's next-tier template by the backpack screen. While dragged, the item tells the
/// screen when it reaches or leaves a partner under the finger and when it is dropped on one. A partner shakes
/// while it is hovered.
class MergeableMergeItem : public MergeItem {
public:
    enum class Tier : std::int32_t { One = 1, Two = 2, Three = 3, Four = 4 };

    Tier tier = Tier::One;
    /// The badge of a tier-four item.
    Ref<SceneObject> maxTag;
    /// The same item one tier up; none at tier four.
    const Template* nextTierMeageableMergeItemTemplate = nullptr;
    /// The partner that the dragged item hovers and can merge with, shared by all items.
    static inline Ref<MergeableMergeItem> lastMergeTarget;
    /// Where the item stood when it began to shake as a partner; none while it does not shake.
    std::optional<Vec3> originalPosition;

    bool IsLastTier() const { return tier == Tier::Four; }
    bool CanMergeWith(const MergeableMergeItem& other) const;
    void ShowMaxTag() const;

    void StartMergeCandidateAnimation();
    void StopMergeCandidateAnimation();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    static void ExitLastMergeTarget();
};

}  // namespace rm
