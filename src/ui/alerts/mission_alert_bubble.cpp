/*
 * Lets the missions drive red-dot nodes without knowing the tree: Connect hands the mission
 * manager a function that registers a path and wraps its node in an adapter, which passes start
 * and stop on.
 */
#include "ui/alerts/mission_alert_bubble.h"

#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"

namespace rm {

void MissionAlertBubble::Connect() {
    MissionManager::RegisterPath = &MissionAlertBubble::Register;
}

std::unique_ptr<MissionManager::IAlertBubble> MissionAlertBubble::Register(const std::vector<std::string>& path) {
    return std::make_unique<MissionAlertBubble>(AlertBubbleManager::RegisterPath(path));
}

void MissionAlertBubble::Alert() {
    bubble->StartAlerting();
}

void MissionAlertBubble::StopAlerting() {
    bubble->StopAlerting();
}

}  // namespace rm
