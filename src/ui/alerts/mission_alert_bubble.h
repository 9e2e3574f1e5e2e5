#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/mission_manager.h"

namespace rm {

class AlertBubble;

/// A red dot of the missions screen, as the missions see it: a node of the red-dot tree.
class MissionAlertBubble final : public MissionManager::IAlertBubble {
public:
    explicit MissionAlertBubble(std::shared_ptr<AlertBubble> bubble) : bubble(std::move(bubble)) {}

    /// Lets the missions register their red dots in the tree from now on.
    static void Connect();

    void Alert() override;
    void StopAlerting() override;

private:
    static std::unique_ptr<MissionManager::IAlertBubble> Register(const std::vector<std::string>& path);

    std::shared_ptr<AlertBubble> bubble;
};

}  // namespace rm
