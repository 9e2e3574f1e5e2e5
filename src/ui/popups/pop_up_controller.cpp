/*
 * Turns the channel's three requests into work on one stack of open pop-ups. A push builds,
 * constructs, stacks and shows a pop-up, then records it. A pop takes the top record off first and
 * leaves it to the pop-up to say when its object is destroyed. The controller's canvas follows the
 * stack: it sorts with the top pop-up, and goes back to its starting order and off when none is
 * left.
 */
#include "ui/popups/pop_up_controller.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

void PopUpController::OnCreated() {
    popUpChannelSO->OnRequestPushPopUpScreen.Add(this, &PopUpController::Push);
    popUpChannelSO->OnRequestPopPopUpScreen.Add(this, &PopUpController::Pop);
    popUpChannelSO->OnRequestPopAllPopUpScreen.Add(this, &PopUpController::PopAll);
    defaultSortingOrder = ownCanvas->sortingOrder;
    ownCanvas->SetEnabled(false);
}

void PopUpController::Push(const Template* popUp, const std::any& parameter) {
    if (!ownCanvas->IsEnabled()) ownCanvas->SetEnabled(true);
    SceneObject& instance = Instantiate(popUp, contentRoot);
    PopUpScreen& screen = instance.Get<PopUpScreen>();
    screen.OnConstruct(parameter);
    // Must follow OnConstruct, which turns the pop-up's canvas off: the other way round it would
    // be stacked but hidden.
    ownCanvas->sortingOrder = CanvasController::Enable(screen);
    screen.OnShow(parameter);
    popUpScreenItemStack.push_back({&screen, &instance});
}

void PopUpController::Pop() {
    // A pop-up whose object went some other way has nothing left to close.
    std::erase_if(popUpScreenItemStack, [](const PopUpScreenItem& item) { return !item.popUpScreen; });
    if (popUpScreenItemStack.empty()) return;
    const PopUpScreenItem item = popUpScreenItemStack.back();
    // Off the stack before it closes, so a second request during a slow close reaches the pop-up
    // below instead of closing this one twice.
    popUpScreenItemStack.pop_back();
    // The item is captured by value, because the completion may run long after this call has
    // returned.
    item.popUpScreen->OnWillDestroy([item] {
        // The pop-up may finish closing after its scene has gone.
        if (item.popUpScreen) CanvasController::Disable(*item.popUpScreen);
        Destroy(item.instantiatedPopUpScreen);
    });
    if (!popUpScreenItemStack.empty()) {
        ownCanvas->sortingOrder = popUpScreenItemStack.back().popUpScreen->OwnCanvas().sortingOrder;
    } else {
        ownCanvas->sortingOrder = defaultSortingOrder;
        ownCanvas->SetEnabled(false);
    }
}

void PopUpController::PopAll() {
    while (!popUpScreenItemStack.empty()) Pop();
}

}  // namespace rm
