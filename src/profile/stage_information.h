#pragma once

#include "engine/core/ref.h"
#include "profile/stage_database.h"

namespace rm {

/// The stage database for the rest of the game, set at every pass through the last loading step.
class StageInformation {
public:
    static inline Ref<StageDatabase> stageDatabase;

    /// Throws an argument error naming "stageDatabase" for none. Drops the database's empty entries, so that ids stay
    /// the positions of real stages.
    static void InitializeData(Ref<StageDatabase> database);
    static bool IsInitialized() { return isInitialized; }
    /// For a soft restart: the database stays until the next pass sets it again.
    static void ResetState() { isInitialized = false; }

private:
    static inline bool isInitialized = false;
};

}  // namespace rm
