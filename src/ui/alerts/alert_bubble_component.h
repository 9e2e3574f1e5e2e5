#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/alerts/alert_bubble_path.h"

namespace rm {

class AlertBubble;

/// A red-dot widget: shows or hides its dot for one node. It binds itself to the node its `path` names as it is
/// created, registering the path when needed; a screen may bind it to another node instead.
class AlertBubbleComponent final : public Component {
public:
    static constexpr std::size_t maxPathLength = 4;

    /// Root first.
    std::vector<AlertBubblePath> path;
    Event<> OnShowAlert;
    Event<> OnHideAlert;
    std::shared_ptr<AlertBubble> alertBubble;

    /// Binds to the node of `path`. May be called again, as a shop chest does for its dots.
    void Initialize();
    void SetAlertBubble(std::shared_ptr<AlertBubble> bubble);
    /// Shows the dot when the node alerts and may show it, hides it when the node does not alert.
    void ShowAlertBubbleIfPossible();
    /// Hides the dot unless the node alerts.
    void HideAlertBubbleIfPossible();
    bool IsAlerting() const;

private:
    void OnCreated() override { Initialize(); }
};

}  // namespace rm
