/*
 * Looks up chest milestone counts, restarts a mission group and writes the mission file to its
 * temporary save.
 */
#include "backend/records/progress_records.h"

#include "foundation/saves/data_persistence.h"
#include "items/record_json.ipp"

namespace rm {
namespace ServerResponseModel {

int ChestsMilestonesProgress::GetMilestoneProgress(const std::string& chestId, const std::string& milestoneId) const {
    const auto* chest = chestMilestones.Find(chestId);
    const int* count = chest ? chest->Find(milestoneId) : nullptr;
    return count ? *count : 0;
}

// Leaves the file's dirty flag alone, so the caller has to set it for the restart to be saved.
void MissionProgressGroup::Reset() {
    missions.clear();
    claimedMilestones.clear();
    totalPoints = 0;
}

void PlayerMissionsProgress::WriteTemporary() const {
    DataPersistence::WriteTemporary(FileName(), *this, IsBase64());
}

}  // namespace ServerResponseModel

template struct RecordJsonText<ServerResponseModel::PlayerMissionsProgress>;

}  // namespace rm
