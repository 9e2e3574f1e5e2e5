/*
 * Builds the main menu's tab bar in two steps. BuildTabBar makes the backing, the controller with
 * its two tab sizes and the highlight, and answers the controller with the row; AddTabButton is
 * then called once for each tab with that row, and answers the tab's TabMenu without adding it to
 * the controller. The resting and selected looks are handed over as sizes and positions, and the
 * code here moves nothing itself.
 */
#include "content/main_menu/tab_bar.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/tabs/tab_menu.h"
#include "ui/tabs/tab_menu_controller.h"

namespace rm {
namespace {

constexpr float barHeight = 201;
/// Four tabs across the bar's 1084 units: one wide, three narrow.
constexpr Vec2 selectedSize{368, barHeight};
constexpr Vec2 unselectedSize{240, barHeight};
/// The highlight stands this far above the bar, as the selected tab is raised.
constexpr float highlightRise = 34;
constexpr Vec2 iconSize{120, 120};
/// Raised clear of the label while selected.
constexpr Vec2 iconSelectedPosition{0, 140};
// Both positions are the icon's centre above the tab's foot. The label fills 14 to 76; the icon at
// rest spans 40 to 160 and would cross it, while at 140 it spans 80 to 200 and clears it by 4.
constexpr Vec2 iconRestPosition{0, 100};
constexpr Vec2 labelSize{330, 62};
constexpr float labelFromBottom = 14;
constexpr Vec2 dotSize{44, 44};
constexpr Vec2 dotOffset{52, -22};

/// A red dot at the icon's shoulder, shown while the tab's tree alerts.
void BuildAlertDot(Builder button, AlertBubblePath root) {
    const Builder dot = button.Box("red_dot").Pin(Anchor::Top, dotOffset).Size(dotSize);
    Image& image = dot.Add<Image>();
    image.sprite = &Sprite::Get("ui/red_dot");
    image.raycastTarget = false;
    dot.Object().SetActive(false);
    // The component sits on the button and not on the dot, because the dot is inactive while there
    // is nothing to show.
    auto& bubble = button.Add<AlertBubbleComponent>();
    bubble.path = {root};
    const Ref<SceneObject> shown = dot.Object();
    bubble.OnShowAlert.Wire(dot.Object(), [shown] { shown->SetActive(true); });
    bubble.OnHideAlert.Wire(dot.Object(), [shown] { shown->SetActive(false); });
}

}  // namespace

TabBarParts BuildTabBar(Builder bar) {
    Image& backing = bar.Add<Image>();
    backing.sprite = &Sprite::Get("ui/tab_bar");
    backing.kind = Image::Kind::Sliced;
    auto& controller = bar.Add<TabMenuController>();
    controller.selectedSizeDelta = selectedSize;
    controller.unselectedSizeDelta = unselectedSize;
    const Builder row = bar.Box("row").Stretch();
    // The height is 201 + 2 * 34 = 269: centred on the bar, the highlight stands out by 34 above
    // and by as much below. It goes into the row before the buttons do.
    const Builder slot = row.Box("selection_slot").Size({selectedSize.x, barHeight + 2 * highlightRise});
    kit::Backing(slot, "ui/tab_selected");
    controller.selectionSlotRect = &slot.Layout();
    return {controller, row};
}

TabMenu& AddTabButton(Builder row, const TabLook& look) {
    const Builder box = row.Box(look.name).Size(unselectedSize);
    // Invisible, yet it takes the tap anywhere over the tab.
    Image& hit = box.Add<Image>();
    hit.color = Color::White().WithAlpha(0);
    auto& press = box.Add<Button>();
    press.target = &hit;
    // The tutorials point at the tabs by their names.
    box.Add<SceneObjectTarget>().SetId(look.name);
    box.Add<AudioSource>();

    auto& menu = box.Add<TabMenu>();
    const Builder icon = box.Box("icon").Pin(Anchor::Bottom).Pivot(Anchor::Center).Size(iconSize);
    Image& picture = icon.Add<Image>();
    picture.sprite = &Sprite::Get(look.icon);
    picture.preserveAspect = true;
    // The icon must not catch the tap, which belongs to the clear image over the whole tab.
    picture.raycastTarget = false;
    menu.iconImage = &picture;
    menu.iconSelectedPosition = iconSelectedPosition;
    menu.iconUnselectedPosition = iconRestPosition;
    menu.lockedIcon = &Sprite::Get("icons/lock");

    std::string label;
    // The text is looked up once, as the tab is built.
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, look.labelKey, nullptr, label);
    const Builder description = box.Box("label").Pin(Anchor::Bottom, {0, labelFromBottom}).Size(labelSize);
    kit::Title(description, label).style.maxSize = kit::TextSize::label;
    // The label is 330 wide, which fits the selected tab's 368 but not the 240 of a narrow one, so
    // the tab needs the whole object at hand and not just its text.
    menu.description = description.Object();
    if (look.alertRoot) BuildAlertDot(box, *look.alertRoot);
    return menu;
}

}  // namespace rm
