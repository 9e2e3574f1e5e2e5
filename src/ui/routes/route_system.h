#pragma once

#include <list>
#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class ActionScreen;
class IRoute;
class ITabController;
class PopUpScreen;

/// Where the player is in the main menu: the current tab page, then the pop-ups and action screens open on top of
/// it in the order they were shown. Only screens with a route id take part. Other parts ask whether the route
/// begins with some ids, or how deep it is, and hear of every change. It takes the tab controller as it is
/// created, so the controller must be registered before.
class RouteSystem final : public Component {
public:
    static inline Event<> OnRouteChanged;

    static bool IsInitialized() { return isInitialized; }
    /// Whether the route begins with these ids, in order; no ids always match.
    static bool IsAtRoute(std::span<const std::string> ids);
    static bool IsAtRoute(std::initializer_list<std::string> ids) {
        return IsAtRoute(std::span<const std::string>(ids.begin(), ids.size()));
    }
    /// The tab and the routed screens open on it.
    static int CurrentDepth();
    static const std::list<Ref<IRoute>>& CurrentRoute();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnTabEntered(int index);
    void OnScreenShown(IRoute& screen);
    void OnScreenClosing(IRoute& screen);

    Ref<ITabController> tabsController;
    std::list<Ref<IRoute>> currentRoute;

    static inline Ref<RouteSystem> instance;
    static inline bool isInitialized = false;
};

}  // namespace rm
