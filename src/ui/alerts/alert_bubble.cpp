/*
 * Keeps the alerting state of a tree of red dots consistent. A start travels up through the
 * parents, and a stop follows the same way until it meets a node with another alerting child,
 * while visibility travels down through the children. Changes are passed on to the widget bound to
 * a node, and a leaf marked to persist also enters or leaves the manager's table of saved paths.
 */
#include "ui/alerts/alert_bubble.h"

#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"

namespace rm {

AlertBubble::AlertBubble(std::string pathName, int depth, std::shared_ptr<AlertBubble> parentBubble, bool canShowVisual)
    : parentBubble(parentBubble), pathName(std::move(pathName)), canShowVisual(canShowVisual), depth(depth) {}

void AlertBubble::StartAlerting() {
    for (AlertBubble* node = this; node; node = node->Parent().get()) {
        // An alerting node has alerting ancestors, so the walk can end here. A repeated start also
        // returns before the save step, so PersistSessionsWhenAlerting has to be called before the
        // first start.
        if (node->isAlerting) return;
        node->isAlerting = true;
        if (node->alertBubbleComponent) node->alertBubbleComponent->ShowAlertBubbleIfPossible();
        if (node->IsLeaf() && node->persistSessionsWhenAlerting && !node->flaggedToSaveId) {
            AlertBubbleManager::FlagToSave(*node);
        }
    }
}

void AlertBubble::StopAlerting() {
    if (AnyChildAlerting()) return;
    // Cleared before the parent is asked, because the parent's own check reads this flag. With two
    // alerting siblings, the first stop leaves the parent on and the second turns it off.
    isAlerting = false;
    // The widget may have been bound to another node since; its own node decides.
    if (alertBubbleComponent && !alertBubbleComponent->IsAlerting()) alertBubbleComponent->OnHideAlert.Raise();
    if (IsLeaf() && persistSessionsWhenAlerting && flaggedToSaveId && !flaggedToSaveId->empty()) {
        AlertBubbleManager::UnflagToSave(*flaggedToSaveId);
        flaggedToSaveId.reset();
    }
    if (const auto parent = Parent()) parent->StopAlerting();
}

void AlertBubble::ToggleVisual(bool value) {
    canShowVisual = value;
    if (alertBubbleComponent) {
        if (value) {
            alertBubbleComponent->ShowAlertBubbleIfPossible();
        } else {
            alertBubbleComponent->HideAlertBubbleIfPossible();
        }
    }
    if (!childrenBubbles) return;
    for (auto& [name, child] : *childrenBubbles) child->ToggleVisual(value);
}

std::shared_ptr<AlertBubble> AlertBubble::AddChildren(const std::string& name) {
    if (auto existing = GetPath(name)) return existing;
    if (!childrenBubbles) childrenBubbles.emplace();
    // The child takes over this node's visibility, so one added under a hidden subtree starts
    // hidden too. shared_from_this needs this node to be owned by a shared_ptr already.
    auto child = std::make_shared<AlertBubble>(name, depth + 1, shared_from_this(), canShowVisual);
    return childrenBubbles->Add(name, child);
}

std::shared_ptr<AlertBubble> AlertBubble::GetPath(const std::string& name) const {
    return childrenBubbles ? childrenBubbles->GetOrDefault(name) : nullptr;
}

void AlertBubble::GetFullPath(std::vector<std::string>& list) const {
    for (const AlertBubble* node = this; node; node = node->Parent().get()) list.push_back(node->pathName);
}

bool AlertBubble::AnyChildAlerting() const {
    if (!childrenBubbles) return false;
    for (const auto& [name, child] : *childrenBubbles) {
        if (child->isAlerting) return true;
    }
    return false;
}

}  // namespace rm
