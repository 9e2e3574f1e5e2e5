/*
 * Checks the database, prunes it and only then publishes it, so a null argument leaves the earlier
 * state untouched.
 */
#include "profile/stage_information.h"

#include <stdexcept>

namespace rm {

void StageInformation::InitializeData(Ref<StageDatabase> database) {
    if (!database) throw std::invalid_argument("Value cannot be null. (Parameter 'stageDatabase')");
    database->RemoveEmptyEntries();
    stageDatabase = database;
    isInitialized = true;
}

}  // namespace rm
