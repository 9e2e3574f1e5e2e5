/*
 * Starts both currencies at 0 so that a balance exists for each, writes the player through
 * DataPersistence, and instantiates its JSON conversion here.
 */
#include "backend/player_context.h"

#include "foundation/constants.h"
#include "foundation/saves/data_persistence.h"
#include "items/record_json.ipp"

namespace rm {

PlayerContext::PlayerContext()
    : SaveableRecord(SAVE_NAME), userVirtualCurrency{{Constants::HARD_CURRENCY, 0}, {Constants::SOFT_CURRENCY, 0}} {}

void PlayerContext::WriteTemporary() const {
    DataPersistence::WriteTemporary(FileName(), *this, IsBase64());
}

template struct RecordJsonText<PlayerContext>;

}  // namespace rm
