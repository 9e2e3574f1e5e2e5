/*
 * Opens and closes sub-menus for its channel, keeping one list of the open ones and another of
 * those built ahead. A push finds or builds a screen, puts it on the canvas stack, shows it and
 * then records it. A pop removes the record first and leaves it to the screen when to run the
 * completion that takes it off. Both place the background one below the top sub-menu.
 */
#include "ui/submenus/sub_menu_controller.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "ui/stack/canvas_controller.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/submenus/sub_menu_screen.h"

namespace rm {
namespace {

/// The unique id a template's sub-menu carries, read without keeping an instance.
std::uint32_t UniqueIdOf(const Template& subMenu) {
    return subMenu.Data<std::uint32_t>();
}

}  // namespace

void SubMenuController::OnCreated() {
    subMenuChannelSO->OnRequestPushSubMenuScreen.Add(this, &SubMenuController::Push);
    subMenuChannelSO->OnRequestPopSubMenuScreen.Add(this, &SubMenuController::Pop);
    subMenuChannelSO->OnRequestPopAllSubMenuScreen.Add(this, &SubMenuController::PopAll);
    ownCanvas->SetEnabled(false);
    backgroundCanvas->overrideSorting = true;
    backgroundCanvas->SetEnabled(false);
    for (const Template* subMenu : cacheSubMenuList) {
        SceneObject& instance = Instantiate(subMenu, contentRoot);
        SubMenuScreen& screen = instance.Get<SubMenuScreen>();
        // No request exists yet, so a cached screen is constructed with an empty parameter; the
        // parameters of later pushes reach it through OnShow alone.
        screen.OnConstruct({});
        cachedSubMenuScreenList.push_back({&screen, &instance});
    }
}

void SubMenuController::Push(const Template* subMenu, const std::any& parameter) {
    if (!ownCanvas->IsEnabled()) {
        backgroundCanvas->SetEnabled(true);
        ownCanvas->SetEnabled(true);
    }
    SubMenuScreenItem item;
    const std::uint32_t id = subMenu ? UniqueIdOf(*subMenu) : 0;
    const auto cached = std::ranges::find_if(cachedSubMenuScreenList, [id](const SubMenuScreenItem& entry) {
        return entry.subMenuScreen && entry.subMenuScreen->UniqueID() == id;
    });
    if (cached != cachedSubMenuScreenList.end()) {
        // A cached screen is reused as it is, without a second OnConstruct.
        item = *cached;
    } else {
        SceneObject& instance = Instantiate(subMenu, contentRoot);
        SubMenuScreen& screen = instance.Get<SubMenuScreen>();
        screen.OnConstruct(parameter);
        item = {&screen, &instance};
    }
    // Enable returns the absolute order, so a sub-menu at 20 puts the background at 19. It has to
    // come before OnShow, where the base screen hands itself to the header, whose order is read
    // from this canvas.
    backgroundCanvas->sortingOrder = CanvasController::Enable(*item.subMenuScreen) - 1;
    item.subMenuScreen->OnShow(parameter);
    subMenuScreenItemStack.push_back(item);
}

void SubMenuController::Pop() {
    // A sub-menu whose object went some other way has nothing left to close.
    std::erase_if(subMenuScreenItemStack, [](const SubMenuScreenItem& item) { return !item.subMenuScreen; });
    if (subMenuScreenItemStack.empty()) return;
    const SubMenuScreenItem item = subMenuScreenItemStack.back();
    // Removed before the screen is told, so PopAll moves on to the next one even if this screen
    // holds its completion back.
    subMenuScreenItemStack.pop_back();
    const bool cached = IsCached(item);
    // The completion may run after this call returns, so it captures copies of the item and the
    // flag. It checks the screen again, as that may have gone in the meantime.
    item.subMenuScreen->OnWillDestroy([item, cached] {
        if (item.subMenuScreen) CanvasController::Disable(*item.subMenuScreen);
        if (!cached) Destroy(item.instantiatedSubScreen);
    });
    if (!subMenuScreenItemStack.empty()) {
        backgroundCanvas->sortingOrder = subMenuScreenItemStack.back().subMenuScreen->OwnCanvas().sortingOrder - 1;
    } else {
        // Push tests ownCanvas to decide whether to turn this pair on, so the two are switched
        // together.
        ownCanvas->SetEnabled(false);
        backgroundCanvas->SetEnabled(false);
    }
}

void SubMenuController::PopAll() {
    while (!subMenuScreenItemStack.empty()) Pop();
}

bool SubMenuController::IsCached(const SubMenuScreenItem& item) const {
    return std::ranges::any_of(cachedSubMenuScreenList, [&item](const SubMenuScreenItem& entry) {
        // Compares instances rather than unique ids, because what matters here is whether this
        // very object must outlive its pop.
        return entry.instantiatedSubScreen == item.instantiatedSubScreen;
    });
}

}  // namespace rm
