#include "backend/records/progress_records.h"

#include "foundation/saves/data_persistence.h"
#include "items/record_json.h"

namespace rm {
namespace ServerResponseModel {

int ChestsMilestonesProgress::GetMilestoneProgress(const std::string& chestId, const std::string& milestoneId) const {
    const auto* chest = chestMilestones.Find(chestId);
    const int* count = chest ? chest->Find(milestoneId) : nullptr;
    return count ? *count : 0;
}

void MissionProgressGroup::Reset() {
    missions.clear();
    claimedMilestones.clear();
    totalPoints = 0;
}

void PlayerMissionsProgress::WriteTemporary() const {
    DataPersistence::WriteTemporary(FileName(), *this, IsBase64());
}

}  // namespace ServerResponseModel

std::string JsonText<ServerResponseModel::PlayerMissionsProgress>::Write(
    const ServerResponseModel::PlayerMissionsProgress& record) {
    return RecordJson::ToText(record);
}

ServerResponseModel::PlayerMissionsProgress JsonText<ServerResponseModel::PlayerMissionsProgress>::Read(
    std::string_view json) {
    return RecordJson::FromText<ServerResponseModel::PlayerMissionsProgress>(json);
}

}  // namespace rm
