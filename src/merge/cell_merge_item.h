#pragma once

#include "merge/merge_item.h"

namespace rm {

/// A cell piece: merges with nothing; dropped on locked cells of its shape, it opens them and is used up.
class CellMergeItem final : public MergeItem {
public:
    static constexpr int sellPrice = 10;

    int GetSellPrice() const override { return sellPrice; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace rm
