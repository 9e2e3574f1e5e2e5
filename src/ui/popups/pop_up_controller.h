#pragma once

#include <any>
#include <vector>

#include "engine/scene/component.h"

namespace rm {

class Canvas;
class PopUpChannelSO;
class PopUpScreen;
class Template;

/// Shows the pop-ups that its channel asks for, one scene's worth: builds each from its template under
/// `contentRoot`, stacks it above everything on the canvas stack, and closes the top one on request. Its own canvas
/// is on while any pop-up is open and sorts with the top one.
class PopUpController final : public Component {
public:
    struct PopUpScreenItem {
        Ref<PopUpScreen> popUpScreen;
        Ref<SceneObject> instantiatedPopUpScreen;
    };

    Ref<PopUpChannelSO> popUpChannelSO;
    Ref<SceneObject> contentRoot;
    Ref<Canvas> ownCanvas;

    void Push(const Template* popUp, const std::any& parameter);
    void Pop();
    void PopAll();
    int Count() const { return static_cast<int>(popUpScreenItemStack.size()); }

private:
    void OnCreated() override;

    std::vector<PopUpScreenItem> popUpScreenItemStack;
    int defaultSortingOrder = 0;
};

}  // namespace rm
