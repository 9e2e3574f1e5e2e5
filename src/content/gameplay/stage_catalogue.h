#pragma once

#include <memory>

#include "engine/assets/json_node.h"
#include "merge/merge_grid_so.h"
#include "profile/stage_database.h"
#include "run/stage/stage_file.h"

namespace rm {

/// The stages as the game plays them: a stage file read with the game's own event kinds and their configurations
/// (`StageEventTemplates()`), its backpack items and cell pieces, the enemies its waves may name and the backpack's
/// grid, with each theme's island for the world tab. It owns what it reads for as long as it lives.
///
/// Reading checks the file's rules as `StageFile` states them, and that every stage has a backpack; the first mistake
/// throws a `DataError` that names the file, the field and, within a stage, the stage.
class StageCatalogue {
public:
    /// The shipped stages, read once per process on first use.
    static StageCatalogue& Shipped();

    explicit StageCatalogue(const JsonNode& file);
    StageCatalogue(const StageCatalogue&) = delete;
    StageCatalogue& operator=(const StageCatalogue&) = delete;

    StageDatabase& Database() { return file.Database(); }
    /// What the file's events may name; for tests that read a file of their own.
    static StageFile::Events GameEvents(Ref<MergeGridSO> grid);

private:
    std::unique_ptr<MergeGridSO> grid;
    StageFile file;
};

/// Reads the shipped stages, if that has not happened yet, into the game's stage database (`Assets().stages`).
/// Throws a `DataError` when the file is wrong, leaving the database empty.
StageDatabase& LoadShippedStages();

}  // namespace rm
