#pragma once

#include <any>
#include <deque>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace rm {

class ActionChannelSO;
class ActionScreen;
class Canvas;
class Template;

/// Shows the full-screen announcements that its channel asks for: builds each from its template under
/// `contentRoot`, stacks it above everything on the canvas stack and closes the top one on request. It keeps one
/// shared background, a pattern and two vignettes, always sorted just below the top screen and dressed as that
/// screen asks; the background's taps go to the top screen. A screen may wait for the next pop, which then shows it
/// in place of the one it closed, oldest first. Both canvases are off while no screen is open.
class ActionController final : public Component {
public:
    struct ActionScreenItem {
        Ref<ActionScreen> actionScreen;
        Ref<SceneObject> instantiatedActionScreen;
    };

    Ref<ActionChannelSO> actionChannelSO;
    Ref<SceneObject> contentRoot;
    Ref<Canvas> ownCanvas;
    Ref<Canvas> backgroundCanvas;
    Ref<SceneObject> backgroundVignetteUp;
    Ref<SceneObject> backgroundVignetteDown;
    Ref<SceneObject> backgroundPattern;

    void Push(const Template* screen, const std::any& parameter);
    void PushAfterPop(const Template* screen, const std::any& parameter);
    void Pop();
    void PopAll();
    int Count() const { return static_cast<int>(actionScreenItemStack.size()); }
    int WaitingCount() const { return static_cast<int>(actionScreenAfterPopStack.size()); }

    // Wired to the shared background; each goes to the top screen, if any.
    void OnTouchBackground();
    void OnTouchPointerDownBackground();
    void OnTouchPointerUpBackground();

private:
    void OnCreated() override;

    /// Puts the background just below `top` and dresses it as `top` asks.
    void DressBackground(const ActionScreen& top);
    ActionScreen* Top();

    std::vector<ActionScreenItem> actionScreenItemStack;
    std::deque<std::pair<const Template*, std::any>> actionScreenAfterPopStack;
};

}  // namespace rm
