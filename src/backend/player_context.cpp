#include "backend/player_context.h"

#include "foundation/constants.h"
#include "foundation/saves/data_persistence.h"
#include "items/record_json.h"

namespace rm {

PlayerContext::PlayerContext() : userVirtualCurrency{{Constants::HARD_CURRENCY, 0}, {Constants::SOFT_CURRENCY, 0}} {}

void PlayerContext::WriteTemporary() const {
    DataPersistence::WriteTemporary(FileName(), *this, IsBase64());
}

std::string JsonText<PlayerContext>::Write(const PlayerContext& record) {
    return RecordJson::ToText(record);
}

PlayerContext JsonText<PlayerContext>::Read(std::string_view json) {
    return RecordJson::FromText<PlayerContext>(json);
}

}  // namespace rm
