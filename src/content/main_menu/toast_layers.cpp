/*
 * Builds the two toast canvases and wires each one's controller to the widgets made for it. The
 * message layer holds a single panel with one text, which its controller gets along with the toast
 * channel. The mission layer holds no finished toast: its controller gets a template, an inactive
 * box and a panel with its hidden and final heights. Text starts empty in both.
 */
#include "content/main_menu/toast_layers.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "ui/toasts/alert_toast_controller.h"
#include "ui/toasts/mission_alert_toast_ui.h"
#include "ui/toasts/toast_controller.h"

namespace rm {
namespace {

/// Above every screen and pop-up, below only the loading cover.
constexpr int toastSortingOrder = 900;
// A landed mission toast spans 410 to 550 below the top and so crosses the message toast, which is
// pinned at 430. The higher order draws it in front.
constexpr int missionToastSortingOrder = 910;
constexpr float toastFromTop = 430;
constexpr Vec2 toastSize{900, 132};
constexpr Vec2 missionToastSize{940, 140};
/// A finished mission drops past the header and the combat power's banner below it, which a lesson's step often
/// changes at the same moment, and stops clear of both.
constexpr float missionToastLandsFromTop = 410;
constexpr float checkSide = 84;

/// A completed mission: a tick, what it asked, and its count in full.
void BuildMissionToast(Builder root) {
    root.Size(missionToastSize);
    kit::Panel(root, kit::PanelStyle::Cream).Get<Image>().raycastTarget = false;
    auto& toast = root.Add<MissionAlertToastUI>();
    Image& check = root.Box("check").Pin(Anchor::Left, {30, 4}).Size(Vec2(checkSide)).Add<Image>();
    check.sprite = &Sprite::Get("icons/check");
    check.preserveAspect = true;
    check.raycastTarget = false;
    // The insets keep the text between its neighbours: the tick ends at 30 + 84 = 114, before 136,
    // and the count takes 28 + 210 = 238 on the right, within 250. That leaves 940 - 136 - 250 =
    // 554 for the text.
    toast.description = &kit::Paragraph(root.Box("description").Stretch({136, 14, 250, 24}), "", kit::Surface::Cream);
    toast.description->style.horizontal = HorizontalAlignment::Left;
    toast.description->style.autoSize = true;
    toast.description->style.minSize = kit::TextSize::small;
    toast.progressText = &kit::Title(root.Box("progress").Pin(Anchor::Right, {-28, 4}).Size({210, 84}), "");
    toast.progressText->style.maxSize = kit::TextSize::label;
    toast.progressText->color = kit::Palette::gold;
}

const Template& MissionToast() {
    // Static because the controller keeps its address: one template is made on the first call and
    // serves every later one.
    static const Template mission("mission toast", BuildMissionToast);
    return mission;
}

}  // namespace

void BuildToastLayer(Builder layer, SharedAssets& channels) {
    layer.Stretch();
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = toastSortingOrder;
    const Builder toast = layer.Box("toast").Pin(Anchor::Top, {0, -toastFromTop}).Size(toastSize);
    kit::Backing(toast, "ui/toast");
    auto& group = toast.Add<CanvasGroup>();
    // The toast lies over live screens, so taps must pass through it.
    group.blocksRaycasts = false;
    Text& text = kit::Paragraph(toast.Box("text").Stretch({40, 10, 40, 14}), "");
    text.style.autoSize = true;
    text.style.minSize = kit::TextSize::small;

    auto& controller = layer.Add<ToastController>();
    controller.toastChannelSO = &channels.toasts;
    controller.ownCanvas = &canvas;
    controller.toastRect = &toast.Layout();
    controller.toastCG = &group;
    controller.toastText = &text;
}

void BuildMissionToastLayer(Builder layer) {
    layer.Stretch();
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = missionToastSortingOrder;
    auto& controller = layer.Add<AlertToastController>();
    controller.ownCanvas = &canvas;
    controller.content = layer.Box("waiting").Inactive().Object();
    // With the pivot on the lower edge, the panel's height is measured at its bottom, both hidden
    // and landed.
    controller.displayPanel = &layer.Box("panel")
                                   .Pin(Anchor::Top, {0, AlertToastController::hiddenPositionY})
                                   .Pivot(Anchor::Bottom)
                                   .Size(missionToastSize)
                                   .Layout();
    // The toast's own height is added because the pivot is its lower edge: -(410 + 140) = -550
    // puts the upper edge at 410.
    controller.finalPositionY = -(missionToastLandsFromTop + missionToastSize.y);
    controller.missionAlertToastTemplate = &MissionToast();
    controller.alertAudio = &AudioCueSO::Named("mission_toast");
}

}  // namespace rm
