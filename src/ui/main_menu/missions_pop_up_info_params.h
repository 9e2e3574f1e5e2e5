#pragma once

#include <cstdint>
#include <string>

namespace rm {

/// What the missions pop-up opens on, and the id of the entry action it completes as it closes. The entry flow asks
/// for it here, below the missions screen itself.
struct MissionsPopUpInfoParams {
    enum class TabType : std::int32_t { NONE = 0, DAILY_LOGIN = 1, DAILY = 2, WEEKLY = 3, ACHIEVEMENTS = 4 };

    TabType openInTab = TabType::NONE;
    /// Empty for a pop-up that no entry action waits for.
    std::string manualCompletionID;
};

}  // namespace rm
