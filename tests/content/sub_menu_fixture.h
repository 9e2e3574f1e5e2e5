#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/submenus/sub_menu_controller.h"

namespace rm {

/// The menu's layers of `Layers` with a sub-menu layer of its own above the tabs, which `Show` pushes a sub-menu on.
template <class Layers>
class SubMenuFixture : public Layers {
protected:
    static constexpr int subMenuOrder = 20;
    static constexpr double showSeconds = 0.5;

    SubMenuFixture() {
        this->LoadScene(
            [this](SceneBuilder& scene) {
                const Builder layer = scene.Root("sub_menus").Size({1, 1});
                auto& own = layer.Add<Canvas>();
                own.sortingOrder = subMenuOrder;
                auto& controller = layer.Add<SubMenuController>();
                controller.subMenuChannelSO = &subMenus;
                controller.ownCanvas = &own;
                controller.backgroundCanvas = &layer.Box("background").Stretch().Add<Canvas>();
                controller.contentRoot = layer.Box("content").Stretch().Object();
                this->roots.insert(this->roots.begin(), layer.Object());
            },
            sceneName);
    }
    ~SubMenuFixture() override {
        Scenes::Unload(sceneName);
        this->RunFrames(2);
    }

    /// Shows the sub-menu that `build` makes, under the cached id `id`, and answers its screen.
    template <class Screen, class Build>
    Screen& Show(const std::string& name, Build build, std::uint32_t id) {
        const Template* shown = &this->templates.emplace_back(name, std::move(build), id);
        subMenus.RequestPush(shown);
        this->RunFor(showSeconds);
        return *this->roots.front()->template FindInChildren<Screen>();
    }

    SubMenuChannelSO subMenus{"sub-menus"};

private:
    static inline const std::string sceneName = "Sub-menus";
};

}  // namespace rm
