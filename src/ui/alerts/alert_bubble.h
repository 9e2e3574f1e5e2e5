#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace rm {

class AlertBubbleComponent;

/// One red-dot node. It alerts because it was started or because a descendant alerts, and stops only once no child
/// alerts. At most one widget shows it: the last one bound, until that widget is gone.
class AlertBubble final : public std::enable_shared_from_this<AlertBubble> {
public:
    AlertBubble(std::string pathName, int depth, std::shared_ptr<AlertBubble> parentBubble, bool canShowVisual);

    const std::string& PathName() const { return pathName; }
    bool IsAlerting() const { return isAlerting; }
    bool CanShowVisual() const { return canShowVisual; }
    /// 1 for a root.
    int Depth() const { return depth; }
    bool IsRoot() const { return parentBubble.expired(); }
    /// A node that once had children stays a non-leaf.
    bool IsLeaf() const { return !childrenBubbles.has_value(); }
    std::shared_ptr<AlertBubble> Parent() const { return parentBubble.lock(); }
    /// Empty when unbound, and once the bound widget has been destroyed.
    Ref<rm::AlertBubbleComponent> AlertBubbleComponent() const { return alertBubbleComponent; }
    const std::optional<std::string>& FlaggedToSaveId() const { return flaggedToSaveId; }

    /// Starts this node and the ancestors up to the first that already alerts.
    void StartAlerting();
    /// Stops this node unless a child alerts, then asks the same of the parent.
    void StopAlerting();
    /// For this node and its whole subtree. A dot whose node alerts stays up when visuals go off.
    void ToggleVisual(bool value);
    /// The child of that name, made when missing.
    std::shared_ptr<AlertBubble> AddChildren(const std::string& name);
    std::shared_ptr<AlertBubble> GetPath(const std::string& name) const;
    void SetAlertBubbleComponent(Ref<rm::AlertBubbleComponent> component) { alertBubbleComponent = component; }
    /// Appends the names from this node up to the root.
    void GetFullPath(std::vector<std::string>& list) const;
    void PersistSessionsWhenAlerting() { persistSessionsWhenAlerting = true; }
    void SetFlaggedToSaveID(std::optional<std::string> id) { flaggedToSaveId = std::move(id); }

private:
    bool AnyChildAlerting() const;

    std::optional<OrderedMap<std::string, std::shared_ptr<AlertBubble>>> childrenBubbles;
    // Weak, so that a widget still holding a node after a soft restart keeps no dead tree alive.
    std::weak_ptr<AlertBubble> parentBubble;
    Ref<rm::AlertBubbleComponent> alertBubbleComponent;
    std::string pathName;
    bool isAlerting = false;
    bool canShowVisual = true;
    int depth = 1;
    bool persistSessionsWhenAlerting = false;
    std::optional<std::string> flaggedToSaveId;
};

}  // namespace rm
