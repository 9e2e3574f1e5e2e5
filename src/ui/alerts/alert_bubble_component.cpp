/*
 * Ties one dot widget to a node of the tree: binding makes node and widget know each other, then
 * the node's state is turned into show or hide events. The node calls back here when its state
 * changes.
 */
#include "ui/alerts/alert_bubble_component.h"

#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"

namespace rm {

void AlertBubbleComponent::Initialize() {
    if (path.empty()) return;
    if (path.size() > maxPathLength) {
        // A path over the limit registers nothing; the node already bound, if there is one, is
        // bound again.
        SetAlertBubble(alertBubble);
        return;
    }
    std::vector<std::string> names;
    for (const AlertBubblePath entry : path) names.push_back(AlertBubblePathName(entry));
    SetAlertBubble(AlertBubbleManager::RegisterPath(names));
}

void AlertBubbleComponent::SetAlertBubble(std::shared_ptr<AlertBubble> bubble) {
    alertBubble = std::move(bubble);
    if (alertBubble) alertBubble->SetAlertBubbleComponent(this);
    ShowAlertBubbleIfPossible();
}

void AlertBubbleComponent::ShowAlertBubbleIfPossible() {
    if (IsAlerting()) {
        // An alerting node with visuals off raises neither event, so the dot keeps its present
        // look.
        if (alertBubble->CanShowVisual()) OnShowAlert.Raise();
        return;
    }
    OnHideAlert.Raise();
}

void AlertBubbleComponent::HideAlertBubbleIfPossible() {
    if (!IsAlerting()) OnHideAlert.Raise();
}

bool AlertBubbleComponent::IsAlerting() const {
    return alertBubble && alertBubble->IsAlerting();
}

}  // namespace rm
