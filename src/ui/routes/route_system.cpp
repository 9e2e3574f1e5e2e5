/*
 * Keeps the trail of open screens by listening to the tab controller and to the show and destroy
 * events of pop-ups and action screens. Tab changes replace the front of the list, shown screens
 * join at the back, and closing ones are taken out wherever they stand. The static queries read
 * the list through the single instance, so it must have been created before they are called.
 */
#include "ui/routes/route_system.h"

#include <algorithm>

#include "ui/actions/action_screen.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/routes/i_route.h"
#include "ui/tabs/tab_controller_provider.h"
#include "ui/tabs/tab_screen.h"

namespace rm {

void RouteSystem::OnCreated() {
    instance = this;
    tabsController = TabControllerProvider::Instance();
    if (tabsController) tabsController->OnEnterTab.Add(this, &RouteSystem::OnTabEntered);
    PopUpScreen::OnShowEvent.Add(this, [this](Ref<PopUpScreen> screen) { OnScreenShown(*screen); });
    PopUpScreen::OnDestroyEvent.Add(this, [this](Ref<PopUpScreen> screen) { OnScreenClosing(*screen); });
    ActionScreen::OnShowEvent.Add(this, [this](Ref<ActionScreen> screen) { OnScreenShown(*screen); });
    ActionScreen::OnDestroyEvent.Add(this, [this](Ref<ActionScreen> screen) { OnScreenClosing(*screen); });
    isInitialized = true;
}

void RouteSystem::OnDestroyed() {
    // The events end with their owner; only the flag is left to clear.
    isInitialized = false;
}

bool RouteSystem::IsAtRoute(std::span<const std::string> ids) {
    if (ids.empty()) return true;
    const std::list<Ref<IRoute>>& route = CurrentRoute();
    auto entry = route.begin();
    for (const std::string& id : ids) {
        if (entry == route.end()) return false;
        // Compared from the front, so with home, shop, offer open, {home, shop} matches but {shop}
        // does not. A null entry matches no id.
        if (!*entry || (*entry)->Id() != id) return false;
        ++entry;
    }
    return true;
}

int RouteSystem::CurrentDepth() {
    return static_cast<int>(CurrentRoute().size());
}

const std::list<Ref<IRoute>>& RouteSystem::CurrentRoute() {
    return instance->currentRoute;
}

void RouteSystem::OnTabEntered(int index) {
    const Ref<IRoute> page = tabsController->GetTabScreen(index);
    if (currentRoute.empty()) {
        currentRoute.push_back(page);
    } else {
        // Only the front changes on a tab switch; screens listed after it keep their places.
        currentRoute.front() = page;
    }
    OnRouteChanged.Raise();
}

void RouteSystem::OnScreenShown(IRoute& screen) {
    if (screen.Id().empty()) return;
    currentRoute.emplace_back(&screen);
    OnRouteChanged.Raise();
}

void RouteSystem::OnScreenClosing(IRoute& screen) {
    if (screen.Id().empty()) return;
    // Found by identity, not by id, so closing one of two screens with the same id removes the
    // right one.
    const auto found = std::ranges::find(currentRoute, Ref<IRoute>(&screen));
    if (found != currentRoute.end()) currentRoute.erase(found);
    OnRouteChanged.Raise();
}

}  // namespace rm
