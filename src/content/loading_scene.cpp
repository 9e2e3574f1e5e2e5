/*
 * Registers under loadingSceneName a builder that makes a canvas holding one stretched dark cover,
 * and gives that cover's CanvasGroup to the LoadingScreen on the canvas itself.
 */
#include "content/loading_scene.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "startup/loading_scene_name.h"
#include "startup/loading_screen.h"

namespace rm {
namespace {

/// Above every screen and pop-up of the game.
constexpr int coverSortingOrder = 1000;

void BuildLoading(SceneBuilder& scene) {
    const Builder canvas = scene.Root("canvas").Size({1, 1});
    Canvas& layer = canvas.Add<Canvas>();
    layer.sortingOrder = coverSortingOrder;
    const Builder cover = canvas.Box("cover").Stretch();
    CanvasGroup& group = cover.Add<CanvasGroup>();
    // The cover is hidden through its group's alpha rather than by switching the object off, so it
    // stays active.
    group.alpha = 0;
    Image& image = cover.Add<Image>();
    image.color = Color::Hex(0x1b1a22);
    LoadingScreen& screen = canvas.Add<LoadingScreen>();
    screen.canvasGroup = group;
}

}  // namespace

void DefineLoadingScene() {
    Scenes::Define(loadingSceneName, BuildLoading);
}

}  // namespace rm
