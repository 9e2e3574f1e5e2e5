#pragma once

#include <any>
#include <vector>

#include "engine/scene/component.h"

namespace rm {

class Canvas;
class SubMenuChannelSO;
class SubMenuScreen;
class Template;

/// Shows the sub-menus that its channel asks for, above everything on the canvas stack, with a background just
/// below the top one. The sub-menus of `cacheSubMenuList` are built once, as the controller is created, and live as
/// long as it does: a template whose unique id matches one of them shows that instance, and closing it only hides
/// it. Any other sub-menu is built on each push and destroyed on its pop. Both canvases are off while none is open.
class SubMenuController final : public Component {
public:
    struct SubMenuScreenItem {
        Ref<SubMenuScreen> subMenuScreen;
        Ref<SceneObject> instantiatedSubScreen;
    };

    std::vector<const Template*> cacheSubMenuList;
    Ref<SubMenuChannelSO> subMenuChannelSO;
    Ref<SceneObject> contentRoot;
    Ref<Canvas> ownCanvas;
    Ref<Canvas> backgroundCanvas;

    void Push(const Template* subMenu, const std::any& parameter);
    void Pop();
    void PopAll();
    int Count() const { return static_cast<int>(subMenuScreenItemStack.size()); }

private:
    void OnCreated() override;

    bool IsCached(const SubMenuScreenItem& item) const;

    std::vector<SubMenuScreenItem> subMenuScreenItemStack;
    std::vector<SubMenuScreenItem> cachedSubMenuScreenList;
};

}  // namespace rm
