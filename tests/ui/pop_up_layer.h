#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/builder.h"
#include "ui/popups/pop_up_controller.h"

namespace rm {

/// A scene's pop-up layer on `layer`, listening on `channel`: its controller, with its own canvas at `sortingOrder`
/// and a root that the pop-ups go under.
inline PopUpController& AddPopUpLayer(Builder layer, PopUpChannelSO& channel, int sortingOrder = 0) {
    auto& canvas = layer.Size({1, 1}).Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Wired before it wakes, so that it starts from its canvas's order.
    layer.Object().SetActive(false);
    auto& controller = layer.Add<PopUpController>();
    controller.popUpChannelSO = &channel;
    controller.ownCanvas = &canvas;
    controller.contentRoot = layer.Box("content").Stretch().Object();
    layer.Object().SetActive(true);
    return controller;
}

}  // namespace rm
