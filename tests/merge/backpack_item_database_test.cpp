/*
 * Checks the backpack data from two sides. The shipped database is loaded and its items, pieces
 * and grid are measured for coverage, then a small valid document is spoiled one edit at a time to
 * see that reading it fails with a message naming the file and field. The spoiled texts pass from
 * Broken through ReadText into the same Read that must accept the unspoiled one.
 */
#include "merge/backpack_item_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/json_node.h"

namespace rm {
namespace {

TEST(BackpackItemDatabaseTest, TheShippedBackpackCoversEverySkillAndTarget) {
    const BackpackItemDatabase& database = BackpackItemDatabase::Get();
    std::set<std::string> skills;
    std::set<TargetType> targets;
    std::set<std::size_t> sizes;
    for (const BackpackItemData& item : database.Items()) {
        skills.insert(item.skill);
        targets.insert(item.target);
        sizes.insert(item.shape.size());
        EXPECT_NE(item.icon, nullptr) << item.id;
    }
    EXPECT_GE(database.Items().size(), 12u);
    // Comparing whole sets fails both ways: on a skill that no item uses and on an item whose
    // skill is not in the list.
    EXPECT_EQ(skills, std::set<std::string>(std::begin(BackpackItemDatabase::skillNames),
                                            std::end(BackpackItemDatabase::skillNames)));
    EXPECT_EQ(targets.size(), 5u);
    // A std::set is sorted and free of duplicates, so this demands that every size from 1 to 4
    // occurs and no other does.
    EXPECT_THAT(sizes, testing::ElementsAre(1u, 2u, 3u, 4u));
    std::set<std::size_t> pieceSizes;
    for (const CellPieceData& piece : database.CellPieces()) pieceSizes.insert(piece.shape.size());
    EXPECT_THAT(pieceSizes, testing::ElementsAre(1u, 2u, 3u));

    const MergeGridSO& grid = database.Grid();
    EXPECT_EQ(grid.cells.size(), 35u);
    // The open block is columns 2 to 4 of rows 1 to 3, so (2, 1) is its first cell and (1, 1) lies
    // just outside it.
    EXPECT_FALSE(grid.GetCell({2, 1})->isLocked);
    EXPECT_TRUE(grid.GetCell({1, 1})->isLocked);
    EXPECT_EQ(database.StartingItem().shape.size(), 1u);
}

/// The shipped document with one field replaced, by JSON pointer.
std::string Broken(const std::string& pointer, const std::string& value) {
    // `pointer` is searched for as plain text and only its first occurrence is replaced. The row
    // "0 2 1 1 1 2 0" stands in the document twice, for example, and an edit to it changes row 0
    // and leaves row 4 alone.
    const std::string original =
        R"({"grid":{"width":7,"height":5,"rows":["0 2 1 1 1 2 0","1 1 o o o 1 1","1 1 o o o 1 1","1 1 o o o 1 1",)"
        R"("0 2 1 1 1 2 0"]},)"
        R"("startingItem":"stick","items":[{"id":"stick","art":"items/slingshot","shape":[[0,0]],)"
        R"("skill":"bullet","target":"Closest"}],"cellPieces":[{"id":"cell","shape":[[0,0]]}]})";
    if (pointer.empty()) return original;
    const std::size_t at = original.find(pointer);
    EXPECT_NE(at, std::string::npos) << pointer;
    return original.substr(0, at) + value + original.substr(at + pointer.size());
}

BackpackItemDatabase ReadText(const std::string& text) {
    return BackpackItemDatabase::Read(JsonNode::Parse(text, "data/backpack.json"));
}

TEST(BackpackItemDatabaseTest, ABadFieldIsNamedWithItsFile) {
    struct Case {
        std::string replace;
        std::string with;
        std::string message;
    };
    // Some edits need a closer look. Two equal rows are replaced together because a single one
    // would match row 1, and the fault belongs in row 2. The shape with offset (0, 3) placed at
    // (2, 3) covers (2, 3) and (2, 0), and the latter is a ranked cell, not an open one. The
    // two-cell piece fails because the corners have rank 0 and no one-cell piece is left.
    const std::vector<Case> cases{
        {"", "", ""},
        {R"("shape":[[0,0]],"skill")", R"("shape":[[0,-1]],"skill")", "items[0].shape[0]: offsets are never negative"},
        {R"("shape":[[0,0]],"skill")", R"("shape":[[0,0],[0,0]],"skill")", "items[0].shape[1]: lists a cell twice"},
        {R"("shape":[[0,0]],"skill")", R"("shape":[],"skill")", "items[0].shape: must list 1 to 4 cells"},
        {R"("skill":"bullet")", R"("skill":"laser")", "items[0].skill: 'laser' is none of bullet"},
        {R"("target":"Closest")", R"("target":"Nearest")", "items[0].target: 'Nearest' is none of"},
        {R"("art":"items/slingshot")", R"("art":"items/no_such")", "items[0].art: no art 'items/no_such'"},
        {R"("startingItem":"stick")", R"("startingItem":"rock")", "startingItem: no item is named 'rock'"},
        {R"("shape":[[0,0]],"skill")", R"("shape":[[0,0],[1,0]],"skill")",
         "startingItem: the starting item must be one column wide"},
        {R"("shape":[[0,0]],"skill")", R"("shape":[[0,0],[0,3]],"skill")",
         "startingItem: placed at (2, 3), the starting item must lie on open cells"},
        {R"("1 1 o o o 1 1","1 1 o o o 1 1")", R"("1 1 o o o 1 1","1 1 o 4 o 1 1")",
         "grid.rows[2]: column 3: columns 2 to 4 of rows 1 to 3 start open, and no other cell"},
        {R"("0 2 1 1 1 2 0")", R"("o 2 1 1 1 2 0")", "grid.rows[0]: column 0: columns 2 to 4"},
        {R"("0 2 1 1 1 2 0")", R"("0 2 1")", "grid.rows[0]: needs 7 cells"},
        {R"("0 2 1 1 1 2 0")", R"("0 x 1 1 1 2 0")", "grid.rows[0]: column 1: 'x' is neither"},
        {R"("0 2 1 1 1 2 0")", R"("0 99999999999 1 1 1 2 0")", "grid.rows[0]: column 1: '99999999999' is neither"},
        {R"("width":7)", R"("width":3)", "grid.rows[0]: needs 3 cells"},
        {R"({"id":"cell","shape":[[0,0]]})", R"({"id":"cell","shape":[[0,0],[1,0]]})",
         "cellPieces: cells of rank 0 need a one-cell piece"},
        {R"({"id":"cell","shape":[[0,0]]})", R"({"id":"stick","shape":[[0,0]]})",
         "cellPieces[0].id: another item or piece has this id"},
    };
    for (const Case& test : cases) {
        const std::string text = Broken(test.replace, test.with);
        // The empty case proves that the untouched document loads, so each later failure comes
        // from its one edit.
        if (test.message.empty()) {
            EXPECT_NO_THROW(ReadText(text));
            continue;
        }
        try {
            ReadText(text);
            // Reached only if the read did not throw. ADD_FAILURE records the miss without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << test.message;
        } catch (const DataError& error) {
            // The expected texts are only the start of some messages, hence the substring match.
            // The "assets/" prefix is not in the path that ReadText passes, so it has to be added
            // on the way to the error.
            EXPECT_THAT(error.what(), testing::HasSubstr("assets/data/backpack.json: " + test.message));
        }
    }
}

}  // namespace
}  // namespace rm
