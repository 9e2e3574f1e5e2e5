#include "content/main_menu/main_menu_scene.h"

#include <array>

#include "content/kit/palette.h"
#include "content/main_menu/header.h"
#include "content/main_menu/screen_layers.h"
#include "content/main_menu/tab_bar.h"
#include "content/main_menu/toast_layers.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/audio_cue_so.h"
#include "startup/main_menu_scene_name.h"
#include "ui/routes/route_system.h"
#include "ui/stack/back_ground_container.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/stack/menu_container.h"
#include "ui/tabs/feature_locked_tab_screen.h"
#include "ui/tabs/tab_menu.h"
#include "ui/tabs/tab_menu_controller.h"
#include "ui/tabs/tabs_controller.h"

namespace rm {
namespace {

constexpr int worldTab = 2;
constexpr float barHeight = 201;
/// The backdrops are drawn for the tallest screen, 9:21, and centred on shorter ones.
constexpr Vec2 backdropSize{1080, 2520};
constexpr int menuSortingOrder = 10;

struct TabDefinition {
    TabLook look;
    const char* backdrop;
    const char* routeId;
    FeatureUnlockData* feature;
};

std::array<TabDefinition, 4> Tabs() {
    SharedAssets& features = Assets();
    return {{
        {{"tab_shop", "icons/tab_shop", "sys_tab_shop", AlertBubblePath::Shop},
         "menu/shop_backdrop",
         "root_shop",
         &features.shop},
        {{"tab_equipment", "items/crossbow_icon", "sys_tab_equipment", AlertBubblePath::Equipment},
         "menu/equipment_backdrop",
         "root_equipment",
         &features.equipment},
        {{"tab_world", "icons/tab_world", "sys_tab_world", std::nullopt}, "menu/world_backdrop", "root_world", nullptr},
        {{"tab_talents", "items/shuriken", "sys_tab_talents", AlertBubblePath::Talent},
         "menu/talents_backdrop",
         "root_talents",
         &features.talents},
    }};
}

/// One page: its own canvas, so that the pages away from view cost nothing, and its backdrop. Its contents come
/// with the features of each tab.
TabScreen& BuildPage(Builder content, const TabDefinition& tab, TabMenu& button) {
    const Builder page = content.Box(std::string(tab.look.name) + "_page").Span({0.5f, 0}, {0.5f, 1});
    page.Add<Canvas>();
    page.Add<CanvasGroup>();
    Image& backdrop = page.Box("backdrop").Size(backdropSize).Add<Image>();
    backdrop.sprite = &Sprite::Get(tab.backdrop);
    TabScreen* screen = nullptr;
    if (tab.feature) {
        auto& locked = page.Add<FeatureLockedTabScreen>();
        locked.locked = true;
        locked.tabFeatureUnlockData = tab.feature;
        locked.toastChannel = &Assets().toasts;
        locked.alertRoot = *tab.look.alertRoot;
        locked.lockedClickAudio = &AudioCueSO::Named("tab_locked");
        screen = &locked;
    } else {
        screen = &page.Add<TabScreen>();
    }
    screen->routeId = tab.routeId;
    screen->tabMenu = &button;
    screen->tabButtonClickAudio = &AudioCueSO::Named("tab_whoosh");
    return *screen;
}

TabsController& BuildTabs(Builder menu, TabMenuController& bar) {
    const Builder area = menu.Box("tabs").Stretch();
    auto& tabs = area.Add<TabsController>();
    tabs.horizontal = true;
    tabs.vertical = false;
    // The row is moved by the finger and by the glide alone.
    tabs.inertia = false;
    tabs.initialTab = worldTab;
    tabs.tabMenuController = &bar;
    tabs.content = &area.Box("pages").Span({0.5f, 0}, {0.5f, 1}).Layout();
    return tabs;
}

void BuildMenu(SceneBuilder& scene) {
    SharedAssets& channels = Assets();
    const Builder canvas = scene.Root("canvas").Size({1, 1});
    canvas.Add<Canvas>();
    canvas.Add<EventSystemSingleton>();

    const Builder back = canvas.Box("backdrop").Stretch();
    auto& backdrop = back.Add<BackGroundContainer>();
    backdrop.canvas = &back.Add<Canvas>();
    back.Add<Image>().color = kit::Palette::panel;

    const Builder menu = canvas.Box("menu").Stretch();
    auto& layer = menu.Add<MenuContainer>();
    layer.showHeader = true;
    layer.canvas = &menu.Add<Canvas>();
    layer.canvas->sortingOrder = menuSortingOrder;

    // Built in drawing order: the pages, the header's strip, then the bar above them.
    const Builder pagesArea = menu.Box("tabs_holder").Stretch();
    Builder header = menu.Box("header_slot");
    BuildHeader(header, {.popUps = &channels.popUps, .toasts = &channels.toasts});
    auto [bar, row] = BuildTabBar(menu.Box("tab_bar").BottomBand(barHeight));
    TabsController& tabs = BuildTabs(pagesArea, bar);
    std::vector<Ref<Component>> pages;
    const Builder content(tabs.content->Object());
    for (const TabDefinition& tab : Tabs()) pages.emplace_back(&BuildPage(content, tab, AddTabButton(row, tab.look)));

    auto& routes = canvas.Add<RouteSystem>();
    BuildSubMenuLayer(canvas.Box("sub_menus"), channels);
    BuildPopUpLayer(canvas.Box("pop_ups"), channels);
    BuildActionLayer(canvas.Box("action_screens"), channels);
    BuildToastLayer(canvas.Box("toasts"), channels);
    BuildMissionToastLayer(canvas.Box("mission_toasts"));
    Builder combatPowerToast = canvas.Box("combat_power_toast");
    BuildCombatPowerToast(combatPowerToast);

    // The route system takes the tab controller as it is made; the pages check their locks once it has started.
    scene.CreateFirst({&tabs, &routes});
    scene.StartFirst({&tabs, pages[0], pages[1], pages[2], pages[3]});
}

}  // namespace

void DefineMainMenuScene() {
    Scenes::Define(mainMenuSceneName, BuildMenu);
}

}  // namespace rm
