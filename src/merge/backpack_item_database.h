#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/active_buffer_category.h"
#include "combat/targeting/target_type.h"
#include "engine/core/math.h"
#include "merge/merge_grid_so.h"

namespace rm {

class JsonNode;
class Sprite;

/// One backpack item as authored: it comes in tiers one to four, which share its id, shape and skill; each tier's
/// skill caster is stronger.
struct BackpackItemData {
    std::string id;
    /// Drawn over the cells it covers.
    const Sprite* art = nullptr;
    /// Square, for bars and lists.
    const Sprite* icon = nullptr;
    std::vector<Vec2Int> shape;
    /// The kind of skill it fires, one of `BackpackItemDatabase::skillNames`.
    std::string skill;
    TargetType target = TargetType::Random;
    ActiveBufferCategory spacing = ActiveBufferCategory::None;
};

/// A cell piece as authored.
struct CellPieceData {
    std::string id;
    std::vector<Vec2Int> shape;
};

/// The backpack's authored content, from assets/data/backpack.json: the grid that every stage starts from, the
/// items and cell pieces, and the item every new backpack holds. It is read once, on first use, and checked as it
/// is read, so that a mistake stops the game with the file and the field rather than a broken backpack in a run.
///
/// The grid's "rows" are written top row first, one token a cell: "o" for a cell that starts open, or the rank at
/// which a locked cell opens (0: only a cell piece opens it). An item's "shape" lists offsets that are never
/// negative: placed at p, it covers p - o for each. An item's "target" is a `TargetType` and its "spacing" an
/// `ActiveBufferCategory` (None when left out); "icon" defaults to "art".
class BackpackItemDatabase {
public:
    static constexpr std::string_view file = "data/backpack.json";
    /// What items fire. The first eight are projectile kinds that the projectile shooter launches; heal and currency
    /// are the hero's own helper skills; aura, meteor and explosion are area skills. Content builds each tier's
    /// caster from the name.
    static constexpr std::string_view skillNames[] = {"bullet",   "bolt",      "shuriken", "slash", "ricochet",
                                                      "tracking", "boomerang", "bomb",     "heal",  "currency",
                                                      "aura",     "meteor",    "explosion"};
    /// Where the battle puts the starting item.
    static constexpr Vec2Int startingItemPosition{2, 3};
    static constexpr int maxItemCells = 4;
    static constexpr int maxPieceCells = 3;

    static const BackpackItemDatabase& Get();
    /// Reads and checks a document; throws a `DataError` naming the field at fault.
    static BackpackItemDatabase Read(const JsonNode& root);

    const MergeGridSO& Grid() const { return *grid; }
    const std::vector<BackpackItemData>& Items() const { return items; }
    const std::vector<CellPieceData>& CellPieces() const { return cellPieces; }
    const BackpackItemData& StartingItem() const { return items[startingItem]; }
    /// Throws when no item has the id.
    const BackpackItemData& Item(std::string_view id) const;

private:
    std::unique_ptr<MergeGridSO> grid;
    std::vector<BackpackItemData> items;
    std::vector<CellPieceData> cellPieces;
    std::size_t startingItem = 0;
};

}  // namespace rm
