/*
 * Turns the authored backpack document into a checked database and keeps one copy for the whole
 * program. `Read` goes through the grid, the items, the cell pieces and the starting item in that
 * order, because the later checks look back at what the earlier steps stored. The helpers above it
 * each read one part and report a bad value through the node it came from, so the error names the
 * field. A failure leaves by exception, so callers get a complete database or none.
 */
#include "merge/backpack_item_database.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/assets/json_node.h"
#include "foundation/authored_art.h"

namespace rm {
namespace {

constexpr std::string_view openCell = "o";
// The backpack view always shows this block, and the starting item lies in it.
constexpr Vec2Int openBlockLow{2, 1};
constexpr Vec2Int openBlockHigh{4, 3};

// The spellings that the data must use, matched exactly. A new enum value can be authored only
// once it has a row here and the array size is raised to fit.
constexpr std::array<std::pair<std::string_view, TargetType>, 5> targetNames{{
    {"Random", TargetType::Random},
    {"Closest", TargetType::Closest},
    {"LowestHP", TargetType::LowestHP},
    {"HighestHP", TargetType::HighestHP},
    {"Self", TargetType::Self},
}};

constexpr std::array<std::pair<std::string_view, ActiveBufferCategory>, 5> spacingNames{{
    {"None", ActiveBufferCategory::None},
    {"Piercing", ActiveBufferCategory::Piercing},
    {"Slash", ActiveBufferCategory::Slash},
    {"Explosive", ActiveBufferCategory::Explosive},
    {"SelfTarget", ActiveBufferCategory::SelfTarget},
}};

// Finds the value whose name equals the field's text. On a miss the message lists the accepted
// names; nothing is returned after `Fail`, so this relies on `Fail` never returning.
template <class T, std::size_t N>
T Named(const JsonNode& field, const std::array<std::pair<std::string_view, T>, N>& names) {
    const std::string name = field.String();
    for (const auto& [candidate, value] : names) {
        if (candidate == name) return value;
    }
    std::vector<std::string_view> known;
    for (const auto& entry : names) known.push_back(entry.first);
    field.Fail(fmt::format("'{}' is none of {}", name, fmt::join(known, ", ")));
}

// Both corners are included: columns 2 to 4 of rows 1 to 3, nine cells in all.
bool InOpenBlock(Vec2Int p) {
    return p.x >= openBlockLow.x && p.x <= openBlockHigh.x && p.y >= openBlockLow.y && p.y <= openBlockHigh.y;
}

// Reads a list of [column, row] offsets. The caller gives the limit, 4 for items and 3 for pieces;
// an empty list is refused, so code that gets a shape may use its first cell without asking.
std::vector<Vec2Int> ReadShape(const JsonNode& field, int maxCells) {
    if (field.Size() < 1 || field.Size() > static_cast<std::size_t>(maxCells)) {
        field.Fail(fmt::format("must list 1 to {} cells", maxCells));
    }
    std::vector<Vec2Int> shape;
    for (const JsonNode& entry : field.Items()) {
        if (!entry.IsList() || entry.Size() != 2) entry.Fail("expected [column, row]");
        const Vec2Int offset{entry[0].Int(), entry[1].Int()};
        if (offset.x < 0 || offset.y < 0) entry.Fail("offsets are never negative");
        if (std::ranges::find(shape, offset) != shape.end()) entry.Fail("lists a cell twice");
        shape.push_back(offset);
    }
    return shape;
}

std::unique_ptr<MergeGridSO> ReadGrid(const JsonNode& field) {
    auto grid = std::make_unique<MergeGridSO>("backpack");
    grid->width = field["width"].Int();
    grid->height = field["height"].Int();
    if (grid->width < 1) field["width"].Fail("must be at least 1");
    if (grid->height < 1) field["height"].Fail("must be at least 1");
    // Comes after the size checks and before the loop, which dereferences what `GetCell` gives for
    // each coordinate without testing it.
    grid->ResetCells();
    const JsonNode rows = field["rows"];
    if (rows.Size() != static_cast<std::size_t>(grid->height)) rows.Fail(fmt::format("needs {} rows", grid->height));
    int openCount = 0;
    for (int y = 0; y < grid->height; ++y) {
        const JsonNode row = rows[static_cast<std::size_t>(y)];
        // Any run of whitespace parts two tokens, so rows may be padded to line up ranks of one
        // and two digits.
        std::istringstream tokens(row.String());
        std::vector<std::string> cells{std::istream_iterator<std::string>(tokens), {}};
        if (cells.size() != static_cast<std::size_t>(grid->width)) {
            row.Fail(fmt::format("needs {} cells, each \"o\" or a rank", grid->width));
        }
        for (int x = 0; x < grid->width; ++x) {
            const std::string& token = cells[static_cast<std::size_t>(x)];
            MergeGridCell& cell = *grid->GetCell({x, y});
            const bool open = token == openCell;
            // Fails both ways round: for an "o" outside the block, such as column 1 of row 1, and
            // for a rank inside it, such as a "3" at column 2 of row 1.
            if (open != InOpenBlock({x, y})) {
                row.Fail(fmt::format("column {}: columns {} to {} of rows {} to {} start open, and no other cell", x,
                                     openBlockLow.x, openBlockHigh.x, openBlockLow.y, openBlockHigh.y));
            }
            cell.isLocked = !open;
            openCount += open ? 1 : 0;
            // An open cell gets number 0, which is also the rank of a locked cell that only a
            // piece opens. Tell the two apart by `isLocked`, not by the number alone.
            if (open) {
                cell.number = 0;
                continue;
            }
            const char* end = token.data() + token.size();
            const auto [stop, problem] = std::from_chars(token.data(), end, cell.number);
            // `from_chars` does not throw, so three things are tested: "x" or a number too large
            // for an int sets the error, "7x" stops before the end of the token, and "-1" parses
            // but is negative.
            if (problem != std::errc() || stop != end || cell.number < 0) {
                row.Fail(fmt::format("column {}: '{}' is neither \"o\" nor a rank", x, token));
            }
        }
    }
    // The check on each cell says nothing of cells that do not exist: a grid four wide and four
    // high passes it with six open cells instead of nine. The total is therefore compared as well.
    if (openCount != MergeGridSO::freshGridOpenCells) {
        rows.Fail(fmt::format("a new backpack has {} open cells", MergeGridSO::freshGridOpenCells));
    }
    return grid;
}

BackpackItemData ReadItem(const JsonNode& entry) {
    BackpackItemData item;
    item.id = entry["id"].String();
    if (item.id.empty()) entry["id"].Fail("must not be empty");
    // Only the address is kept, so the sprite that `AuthoredArt` refers to has to outlive the
    // item.
    item.art = &AuthoredArt(entry["art"]);
    item.icon = entry.Has("icon") ? &AuthoredArt(entry["icon"]) : item.art;
    item.shape = ReadShape(entry["shape"], BackpackItemDatabase::maxItemCells);
    const JsonNode skill = entry["skill"];
    item.skill = skill.String();
    if (std::ranges::find(BackpackItemDatabase::skillNames, item.skill) == std::end(BackpackItemDatabase::skillNames)) {
        skill.Fail(fmt::format("'{}' is none of {}", item.skill, fmt::join(BackpackItemDatabase::skillNames, ", ")));
    }
    item.target = Named(entry["target"], targetNames);
    if (entry.Has("spacing")) item.spacing = Named(entry["spacing"], spacingNames);
    return item;
}

}  // namespace

// The function's static is built by the first call, and the language guards that against several
// threads. Should reading throw, it stays unbuilt and the next call reads the file again.
const BackpackItemDatabase& BackpackItemDatabase::Get() {
    static const BackpackItemDatabase database = Read(JsonNode::Load(file));
    return database;
}

BackpackItemDatabase BackpackItemDatabase::Read(const JsonNode& root) {
    BackpackItemDatabase database;
    database.grid = ReadGrid(root["grid"]);

    const JsonNode items = root["items"];
    for (const JsonNode& entry : items.Items()) {
        BackpackItemData item = ReadItem(entry);
        const auto sameId = [&](const BackpackItemData& other) { return other.id == item.id; };
        // Runs before the item is added, or it would find the item itself and refuse every entry.
        if (std::ranges::any_of(database.items, sameId)) entry["id"].Fail("another item has this id");
        database.items.push_back(std::move(item));
    }
    if (database.items.empty()) items.Fail("needs at least one item");

    const JsonNode pieces = root["cellPieces"];
    for (const JsonNode& entry : pieces.Items()) {
        CellPieceData piece{entry["id"].String(), ReadShape(entry["shape"], maxPieceCells)};
        if (piece.id.empty()) entry["id"].Fail("must not be empty");
        const auto sameId = [&](const auto& other) { return other.id == piece.id; };
        // Pieces and items share one set of ids, so a piece is compared with both lists. This
        // needs the items to be read first.
        if (std::ranges::any_of(database.cellPieces, sameId) || std::ranges::any_of(database.items, sameId)) {
            entry["id"].Fail("another item or piece has this id");
        }
        database.cellPieces.push_back(std::move(piece));
    }
    // Cells of rank 0 open only under a piece, and a one-cell piece fits any of them.
    const bool pieceOnlyCells = std::ranges::any_of(
        database.grid->cells, [](const MergeGridCell& cell) { return cell.isLocked && cell.number == 0; });
    const bool oneCellPiece =
        std::ranges::any_of(database.cellPieces, [](const CellPieceData& piece) { return piece.shape.size() == 1; });
    // The piece is asked for only when such a cell exists; a grid whose locked cells all have rank
    // 1 or more passes without it.
    if (pieceOnlyCells && !oneCellPiece) pieces.Fail("cells of rank 0 need a one-cell piece to open them");

    const JsonNode starting = root["startingItem"];
    const auto found = std::ranges::find(database.items, starting.String(), &BackpackItemData::id);
    if (found == database.items.end()) starting.Fail(fmt::format("no item is named '{}'", starting.String()));
    // Stored as an index, so there is no pointer into `items` to go stale when the database is
    // moved.
    database.startingItem = static_cast<std::size_t>(found - database.items.begin());
    const std::vector<Vec2Int>& shape = found->shape;
    const bool oneColumn = std::ranges::all_of(shape, [&](Vec2Int o) { return o.x == shape.front().x; });
    if (!oneColumn) starting.Fail("the starting item must be one column wide");
    // An item covers its position minus each offset. From (2, 3), the offsets [0,0], [0,1] and
    // [0,2] cover (2, 3), (2, 2) and (2, 1), all open; [0,3] would reach (2, 0), above the block,
    // and fail.
    const bool fits = std::ranges::all_of(shape, [&](Vec2Int o) { return InOpenBlock(startingItemPosition - o); });
    if (!fits) {
        starting.Fail(fmt::format("placed at ({}, {}), the starting item must lie on open cells",
                                  startingItemPosition.x, startingItemPosition.y));
    }
    // Has to stay last: before this point, fields that the code above knows may still be unread.
    root.RejectUnread();
    return database;
}

// The reference points into `items`, so it is good only while the database lives.
const BackpackItemData& BackpackItemDatabase::Item(std::string_view id) const {
    const auto found = std::ranges::find(items, id, &BackpackItemData::id);
    if (found == items.end()) throw DataError(fmt::format("{}: no item is named '{}'", file, id));
    return *found;
}

}  // namespace rm
