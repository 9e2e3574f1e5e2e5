/*
 * Ties a page to its controller, its tab button and its own canvas. Registration looks up the
 * page's components, subscribes to page changes, applies the starting lock and hooks the button.
 * From then on a tap goes from the button to the controller's `ChangeTab`, and the result comes
 * back through `OnEnteredTab`.
 */
#include "ui/tabs/tab_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/log.h"
#include "engine/scene/rect_layout.h"
#include "foundation/audio/audio_manager.h"
#include "ui/tabs/i_tab_controller.h"
#include "ui/tabs/tab_menu.h"

namespace rm {

// The content has to move opposite to the page's own offset: a page at x 1000 is centred with the
// content at x -1000.
Vec2 TabScreen::GetTabPosition() const {
    return -Object().Layout().AnchoredPosition();
}

void TabScreen::Register(Ref<ITabController> tabController, int index) {
    layoutRect = &Object().Layout();
    canvas = Object().Find<Canvas>();
    fadeGroup = Object().Find<CanvasGroup>();
    // A null controller leaves the page without its index, its starting lock and its tap listener,
    // though the components above have been looked up.
    if (!tabController) {
        Log::Error("There was a problem registering the TabController into tab index {0}.", index);
        return;
    }
    controller = tabController;
    tabIndex = index;
    tabController->OnEnterTab.Add(this, &TabScreen::OnEnteredTab);
    // Has to follow the look-up of the fade group, which `Lock` and `Unlock` skip while it is
    // null. Passing false keeps the starting state from being announced as an unlock.
    if (locked) {
        Lock();
    } else {
        Unlock(false);
    }
    TabMenuAddListener();
}

void TabScreen::Lock() {
    locked = true;
    if (fadeGroup) {
        fadeGroup->alpha = 0;
        fadeGroup->interactable = false;
        fadeGroup->blocksRaycasts = false;
    }
    if (tabMenu) tabMenu->SetLocked(true);
}

void TabScreen::Unlock(bool raiseEvent) {
    locked = false;
    if (tabMenu) tabMenu->SetLocked(false);
    if (fadeGroup) {
        fadeGroup->alpha = 1;
        fadeGroup->interactable = true;
        fadeGroup->blocksRaycasts = true;
    }
    if (raiseEvent) OnTabScreenUnlocked.Raise(this);
}

void TabScreen::ToggleCanvas(bool on) {
    if (!canvas || canvas->IsEnabled() == on) return;
    canvas->SetEnabled(on);
    OnCanvasEnabledChanged(on);
}

void TabScreen::SetPosition(Vec2 anchoredPosition) {
    Object().Layout().SetAnchoredPosition(anchoredPosition);
}

void TabScreen::SetWidth(int width) {
    RectLayout& rect = Object().Layout();
    rect.SetSizeDelta({static_cast<float>(width), rect.SizeDelta().y});
}

void TabScreen::OnDestroyed() {
    // The controller can outlive this page, so its event must not keep a listener that is gone.
    if (controller) controller->OnEnterTab.Remove(this);
}

void TabScreen::TabMenuAddListener() {
    if (tabMenu) tabMenu->Object().Get<Button>().onClick.Add(this, &TabScreen::OnTabButtonClicked);
}

void TabScreen::OnTabButtonClicked() {
    if (controller) controller->ChangeTab(tabIndex);
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(tabButtonClickAudio);
}

ITabController* TabScreen::Controller() const {
    return controller.Get();
}

}  // namespace rm
