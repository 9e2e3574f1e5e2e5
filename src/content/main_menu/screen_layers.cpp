/*
 * Builds the layers in which pop-ups, announcements and sub-menus open. Each builder stretches its
 * layer over the parent, gives it a canvas, then hands a controller its channel, that canvas and
 * an empty content box. The content box is added last, so what goes into it draws above the
 * background. The pop-up layer has no background of its own here.
 */
#include "content/main_menu/screen_layers.h"

#include "content/kit/palette.h"
#include "content/shared_assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "ui/actions/action_background_touch.h"
#include "ui/actions/action_controller.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/submenus/sub_menu_controller.h"

namespace rm {
namespace {

constexpr float vignetteHeight = 420;
constexpr float patternAlpha = 0.18f;
constexpr Vec2 patternSize{2000, 2000};
constexpr float vignetteAlpha = 0.55f;

Canvas& LayerCanvas(Builder layer) {
    layer.Stretch();
    return layer.Add<Canvas>();
}

Image& Fill(Builder box, Color color) {
    Image& image = box.Stretch().Add<Image>();
    image.color = color;
    return image;
}

/// A dark band along one edge, so that an announcement's middle is where the eye goes.
Ref<SceneObject> Vignette(Builder background, const char* name, bool top) {
    const Builder band =
        top ? background.Box(name).TopBand(vignetteHeight) : background.Box(name).BottomBand(vignetteHeight);
    Image& shade = band.Add<Image>();
    shade.color = kit::Palette::ink.WithAlpha(vignetteAlpha);
    // The band lies over the dim, so it must let taps through or the edges of the screen would
    // stop reaching the background's button.
    shade.raycastTarget = false;
    return band.Object();
}

}  // namespace

void BuildPopUpLayer(Builder layer, SharedAssets& channels) {
    Canvas& canvas = LayerCanvas(layer);
    auto& controller = layer.Add<PopUpController>();
    controller.popUpChannelSO = &channels.popUps;
    controller.ownCanvas = &canvas;
    controller.contentRoot = layer.Box("content").Stretch().Object();
}

void BuildActionLayer(Builder layer, SharedAssets& channels) {
    Canvas& canvas = LayerCanvas(layer);
    const Builder background = layer.Box("background").Stretch();
    // The background has a canvas of its own, apart from the layer's, so the controller can switch
    // the backdrop without touching the content.
    auto& backgroundCanvas = background.Add<Canvas>();
    Image& dim = Fill(background.Box("dim"), kit::Palette::dim);
    auto& controller = layer.Add<ActionController>();
    // The whole background is one tap target, which the top screen hears.
    SceneObject& touchArea = *background.Object().FindChild("dim");
    auto& tap = touchArea.Add<Button>();
    tap.target = &dim;
    tap.onClick.Wire(&controller, &ActionController::OnTouchBackground);
    touchArea.Add<ActionBackgroundTouch>().controller = &controller;

    // Added after the dim, so the rays draw over it; with raycasts off below, taps still pass
    // through to the dim.
    const Builder pattern = background.Box("pattern").Size(patternSize);
    Image& rays = pattern.Add<Image>();
    rays.sprite = &Sprite::Get("ui/rays");
    rays.color = Color::White().WithAlpha(patternAlpha);
    rays.raycastTarget = false;

    controller.actionChannelSO = &channels.actions;
    controller.ownCanvas = &canvas;
    controller.backgroundCanvas = &backgroundCanvas;
    controller.backgroundPattern = pattern.Object();
    controller.backgroundVignetteUp = Vignette(background, "vignette_up", true);
    controller.backgroundVignetteDown = Vignette(background, "vignette_down", false);
    controller.contentRoot = layer.Box("content").Stretch().Object();
}

void BuildSubMenuLayer(Builder layer, SharedAssets& channels) {
    Canvas& canvas = LayerCanvas(layer);
    const Builder background = layer.Box("background").Stretch();
    auto& backgroundCanvas = background.Add<Canvas>();
    // Unlike the action layer's dim, this one gets no button, so a tap on it is wired to nothing
    // here.
    Fill(background.Box("dim"), kit::Palette::dim);
    auto& controller = layer.Add<SubMenuController>();
    controller.subMenuChannelSO = &channels.subMenus;
    controller.ownCanvas = &canvas;
    controller.backgroundCanvas = &backgroundCanvas;
    controller.contentRoot = layer.Box("content").Stretch().Object();
}

}  // namespace rm
