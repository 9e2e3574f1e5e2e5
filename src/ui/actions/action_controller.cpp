/*
 * Turns channel requests into a stack of open screens and a queue of waiting ones. `Push` builds a
 * screen, enables it on the canvas stack, fits the background to it and shows it. `Pop` takes the
 * top screen off at once but lets it finish closing in its own time, then shows the first waiting
 * screen, refits the background to the screen below, or turns both canvases off. Screens are held
 * by refs that can go empty, so dead entries are dropped before the top is used.
 */
#include "ui/actions/action_controller.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "ui/actions/action_channel_so.h"
#include "ui/actions/action_screen.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

void ActionController::OnCreated() {
    actionChannelSO->OnRequestPushActionScreen.Add(this, &ActionController::Push);
    actionChannelSO->OnRequestPushAfterPopActionScreen.Add(this, &ActionController::PushAfterPop);
    actionChannelSO->OnRequestPopActionScreen.Add(this, &ActionController::Pop);
    actionChannelSO->OnRequestPopAllActionScreen.Add(this, &ActionController::PopAll);
    ownCanvas->SetEnabled(false);
    backgroundCanvas->overrideSorting = true;
    backgroundCanvas->SetEnabled(false);
}

void ActionController::Push(const Template* screen, const std::any& parameter) {
    if (!ownCanvas->IsEnabled()) {
        ownCanvas->SetEnabled(true);
        backgroundCanvas->SetEnabled(true);
    }
    SceneObject& instance = Instantiate(screen, contentRoot);
    ActionScreen& actionScreen = instance.Get<ActionScreen>();
    // `OnConstruct` turns the screen's canvas off, so it has to run before `Enable`. The
    // background takes its sorting order from the screen, so it is dressed only once the screen is
    // stacked.
    actionScreen.OnConstruct(parameter);
    CanvasController::Enable(actionScreen);
    DressBackground(actionScreen);
    actionScreen.OnShow(parameter);
    // The screen joins the stack only after `OnShow` returns; until then `Top` and `Pop` still see
    // the one below it.
    actionScreenItemStack.push_back({&actionScreen, &instance});
}

void ActionController::PushAfterPop(const Template* screen, const std::any& parameter) {
    actionScreenAfterPopStack.emplace_back(screen, parameter);
}

void ActionController::Pop() {
    // A screen whose object went some other way has nothing left to close.
    std::erase_if(actionScreenItemStack, [](const ActionScreenItem& item) { return !item.actionScreen; });
    // With nothing open this returns before the queue is looked at, so waiting screens go on
    // waiting.
    if (actionScreenItemStack.empty()) return;
    const ActionScreenItem item = actionScreenItemStack.back();
    // Removed before `OnWillDestroy` runs screen code, so a further pop from there cannot close
    // the same screen twice. The lambda holds its own copy of the item, because it may run much
    // later.
    actionScreenItemStack.pop_back();
    item.actionScreen->OnWillDestroy([item] {
        // The screen may finish closing after its scene has gone.
        if (item.actionScreen) CanvasController::Disable(*item.actionScreen);
        Destroy(item.instantiatedActionScreen);
    });
    if (!actionScreenAfterPopStack.empty()) {
        // Moved out and removed from the queue before `Push`, whose screen code may queue or pop
        // again. With A and then B waiting, this pop shows A and the next one B.
        auto [screen, parameter] = std::move(actionScreenAfterPopStack.front());
        actionScreenAfterPopStack.pop_front();
        Push(screen, parameter);
    } else if (ActionScreen* top = Top()) {
        DressBackground(*top);
    } else {
        ownCanvas->SetEnabled(false);
        backgroundCanvas->SetEnabled(false);
    }
}

// Each `Pop` also brings up one waiting screen, so the queue is shown and closed as well: two open
// screens and one waiting take three pops.
void ActionController::PopAll() {
    while (!actionScreenItemStack.empty()) Pop();
}

void ActionController::OnTouchBackground() {
    if (ActionScreen* top = Top()) top->OnTouchBackground();
}

void ActionController::OnTouchPointerDownBackground() {
    if (ActionScreen* top = Top()) top->OnTouchPointerDownBackground();
}

void ActionController::OnTouchPointerUpBackground() {
    if (ActionScreen* top = Top()) top->OnTouchPointerUpBackground();
}

void ActionController::DressBackground(const ActionScreen& top) {
    // A screen sorted at 10 puts the background at 9, above whatever lies lower.
    backgroundCanvas->sortingOrder = top.OwnCanvas().sortingOrder - 1;
    if (backgroundPattern) backgroundPattern->SetActive(!top.DisableBackgroundPattern());
    const bool vignettes = !top.DisableBackgroundVignette();
    if (backgroundVignetteUp) backgroundVignetteUp->SetActive(vignettes);
    if (backgroundVignetteDown) backgroundVignetteDown->SetActive(vignettes);
}

// Drops dead entries from the end of the stack as it looks, so it can change `Count`. Dead entries
// under a live screen stay until they surface or `Pop` sweeps them.
ActionScreen* ActionController::Top() {
    while (!actionScreenItemStack.empty() && !actionScreenItemStack.back().actionScreen)
        actionScreenItemStack.pop_back();
    return actionScreenItemStack.empty() ? nullptr : actionScreenItemStack.back().actionScreen.Get();
}

}  // namespace rm
