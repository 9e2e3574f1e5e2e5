#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class MergeItem;

/// The strip below the backpack where offered items wait: a chest's contents, rolled items, ad offers, scavenged
/// finds, items pushed out of the grid and items dropped where they do not fit. It keeps them left to right, puts a
/// returning item where the player let it go, and lays the row out centred on a screen 1080 units wide, squeezing
/// the gaps when the items do not fit. Its object is the parent of every staged item.
class MergeStagingArea final : public Component {
public:
    /// The in-run interface assumes a canvas this wide.
    static constexpr float screenWidth = 1080;
    static constexpr float layoutSeconds = 0.2f;

    /// The share of the screen's width left free at each side.
    float marginPercentage = 0;
    /// The gap between items when they fit.
    float preferredSpacing = 32;

    /// Takes the item under the row, keeping where it is on screen, and sorts it in by that place.
    void AddItemInstance(MergeItem& item);
    /// Moves the item to its place by its horizontal position on screen, then lays the row out.
    void FindCorrectPlacing(MergeItem& item);
    /// Nothing when the item is not in the row.
    void RemoveItem(MergeItem& item);
    void ReorderItem(MergeItem& item, int newIndex);
    void UpdateLayout();
    void DestroyAll();

    const std::vector<Ref<MergeItem>>& GetAllItems() const { return stagingItems; }
    bool Contains(MergeItem& item) const;

private:
    /// An item destroyed from outside leaves an empty place, which the next change drops.
    void DropDestroyed();

    std::vector<Ref<MergeItem>> stagingItems;
};

}  // namespace rm
