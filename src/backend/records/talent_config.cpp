/*
 * Looks up a talent tier's title in its table, filling in the rank.
 */
#include "backend/records/talent_config.h"

#include "engine/texts/localization.h"

namespace rm::ServerResponseModel {

std::string TalentConfig::Tier::GetTitleLocalized() const {
    return Localization::Get(titleTable, title, {{"LEVEL", std::to_string(rank)}});
}

}  // namespace rm::ServerResponseModel
