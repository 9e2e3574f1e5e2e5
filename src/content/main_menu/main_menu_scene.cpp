#include "content/main_menu/main_menu_scene.h"

#include <array>

#include "combat/player/player_stat_manager.h"
#include "content/kit/palette.h"
#include "content/main_menu/energy_replenish_pop_up.h"
#include "content/main_menu/equipment_tab.h"
#include "content/main_menu/header.h"
#include "content/main_menu/missions_pop_up.h"
#include "content/main_menu/screen_layers.h"
#include "content/main_menu/shop_tab.h"
#include "content/main_menu/tab_bar.h"
#include "content/main_menu/talents_tab.h"
#include "content/main_menu/toast_layers.h"
#include "content/main_menu/tooltip_layer.h"
#include "content/main_menu/world_tab.h"
#include "content/shared_assets.h"
#include "content/tutorials/highlighter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/scene_music.h"
#include "meta/shop/shop_tab_screen.h"
#include "meta/world/world_tab_screen.h"
#include "startup/main_menu_scene_name.h"
#include "stats/stat_types.h"
#include "ui/equipment/equipment_tab_screen.h"
#include "ui/main_menu/meta_game_entry_flow.h"
#include "ui/routes/route_system.h"
#include "ui/stack/back_ground_container.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/stack/menu_container.h"
#include "ui/tabs/feature_locked_tab_screen.h"
#include "ui/tabs/tab_menu.h"
#include "ui/tabs/tab_menu_controller.h"
#include "ui/tabs/tabs_controller.h"
#include "ui/tabs/talents_tab_screen.h"
#include "ui/unlocks/feature_unlocker.h"
#include "ui/unlocks/mission_feature_unlocker.h"

namespace rm {
namespace {

constexpr int worldTab = 2;
constexpr float barHeight = 201;
/// The backdrops are drawn for the tallest screen, 9:21, and centred on shorter ones.
constexpr Vec2 backdropSize{1080, 2520};
constexpr int menuSortingOrder = 10;
// Among the entry pop-ups: after the privilege cards (65) and stage chests (70), before the talents (100).
constexpr int shopUnlockOrder = 80;
constexpr int equipmentUnlockOrder = 90;

struct TabDefinition {
    TabLook look;
    const char* backdrop;
    const char* routeId;
    FeatureUnlockData* feature;
    /// Where its announcement stands among the menu's entry pop-ups; the talents page orders its own.
    int unlockOrder = 0;
};

std::array<TabDefinition, 4> Tabs() {
    SharedAssets& features = Assets();
    return {{
        {{"tab_shop", "icons/tab_shop", "sys_tab_shop", AlertBubblePath::Shop},
         "menu/shop_backdrop",
         "root_shop",
         &features.shop,
         shopUnlockOrder},
        {{"tab_equipment", "items/crossbow_icon", "sys_tab_equipment", AlertBubblePath::Equipment},
         "menu/equipment_backdrop",
         "root_equipment",
         &features.equipment,
         equipmentUnlockOrder},
        {{"tab_world", "icons/tab_world", "sys_tab_world", std::nullopt}, "menu/world_backdrop", "root_world", nullptr},
        {{"tab_talents", "items/shuriken", "sys_tab_talents", AlertBubblePath::Talent},
         "menu/talents_backdrop",
         "root_talents",
         &features.talents},
    }};
}

/// The screen of a page that its feature unlocks, with the page's contents where the feature has them yet.
FeatureLockedTabScreen& BuildLockedPage(Builder page, const FeatureUnlockData& feature, TabsController& tabs) {
    if (&feature == &Assets().shop) return BuildShopTab(page, tabs);
    if (&feature == &Assets().equipment) return BuildEquipmentTab(page, tabs);
    if (&feature == &Assets().talents) return BuildTalentsTab(page);
    return page.Add<FeatureLockedTabScreen>();
}

/// One page: its own canvas, so that the pages away from view cost nothing, and its backdrop. Its contents come
/// with the features of each tab.
TabScreen& BuildPage(Builder content, const TabDefinition& tab, TabMenu& button, TabsController& tabs) {
    const Builder page = content.Box(std::string(tab.look.name) + "_page").Span({0.5f, 0}, {0.5f, 1});
    page.Add<Canvas>();
    page.Add<CanvasGroup>();
    Image& backdrop = page.Box("backdrop").Size(backdropSize).Add<Image>();
    backdrop.sprite = &Sprite::Get(tab.backdrop);
    TabScreen* screen = nullptr;
    if (tab.feature) {
        FeatureLockedTabScreen& locked = BuildLockedPage(page, *tab.feature, tabs);
        locked.locked = true;
        locked.tabFeatureUnlockData = tab.feature;
        locked.toastChannel = &Assets().toasts;
        locked.alertRoot = *tab.look.alertRoot;
        locked.lockedClickAudio = &AudioCueSO::Named("tab_locked");
        screen = &locked;
    } else {
        screen = &BuildWorldTab(page);
    }
    screen->routeId = tab.routeId;
    screen->tabMenu = &button;
    screen->tabButtonClickAudio = &AudioCueSO::Named("tab_whoosh");
    return *screen;
}

/// The tab's feature, announced the first time it is reached with its icon flying to the tab's button, which then
/// opens the page.
void AddUnlocker(Builder unlockers, const TabDefinition& tab, TabMenu& button, FeatureLockedTabScreen& page) {
    auto& unlocker = unlockers.Box(std::string(tab.look.name) + "_unlocker").Add<FeatureUnlocker>();
    unlocker.featureUnlockData = tab.feature;
    unlocker.useUnlockFeatureAnimation = true;
    unlocker.featureAnimation = {.animateToTransform = button.Object(),
                                 .actionChannelSO = &Assets().actions,
                                 .unlockFeatureActionScreen = &Assets().unlockFeature,
                                 .unlockOrder = tab.unlockOrder};
    FeatureUnlockData* feature = tab.feature;
    // A page already unlocked opens itself as it starts; this one only opens a page still waiting.
    const auto open = [&page, feature] {
        if (page.IsLocked()) page.OnFeatureUnlockAnimationComplete(*feature);
    };
    unlocker.OnUnlocked.Wire(&page, open);
    unlocker.OnUnlockedFirstTime.Wire(&page, open);
}

/// Missions unlock without an announcement: their login pop-up, which the entry queue opens at once, introduces
/// them. An announcement would hold the queue while missions unlock, and the queue refuses the login meanwhile.
void AddMissionsUnlocker(Builder unlockers, const WorldTabScreen& world) {
    auto& unlocker = unlockers.Box("missions_unlocker").Add<MissionFeatureUnlocker>();
    unlocker.featureUnlockData = &Assets().missions;
    SceneObject& button = MissionsButtonOf(world);
    const Ref<SceneObject> shown = &button;
    unlocker.OnUnlocked.Wire(&button, [shown] { shown->SetActive(true); });
    unlocker.OnUnlockedFirstTime.Wire(&button, [shown] { shown->SetActive(true); });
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
    scene.Root("music").Add<SceneMusic>().music = &AudioCueSO::Named("music_menu");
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
    // The hero's stats are filled from talents and gear before the header weighs them.
    auto& heroStats = scene.Root("hero_stats").Add<PlayerStatManager>();
    heroStats.statContainer = &channels.heroStats;
    heroStats.talentConfig = &channels.talentTree;
    heroStats.statTypeAttack = StatTypes::Get("attack");
    heroStats.statTypeHealth = StatTypes::Get("health");
    heroStats.statTypeDefense = StatTypes::Get("defense");
    Builder header = menu.Box("header_slot");
    BuildHeader(header, {.popUps = &channels.popUps,
                         .toasts = &channels.toasts,
                         .energyReplenishPopUp = &EnergyReplenishPopUp(),
                         .playerStats = &channels.heroStats,
                         .attack = heroStats.statTypeAttack,
                         .health = heroStats.statTypeHealth,
                         .defense = heroStats.statTypeDefense});
    auto [bar, row] = BuildTabBar(menu.Box("tab_bar").BottomBand(barHeight));
    TabsController& tabs = BuildTabs(pagesArea, bar);
    std::vector<Ref<Component>> pages;
    const Builder content(tabs.content->Object());
    // Added ahead of the unlockers, so that it starts after the pages and before them.
    auto& entryFlow = canvas.Box("entry_flow").Add<MetaGameEntryFlow>();
    entryFlow.popUpChannelSO = &channels.popUps;
    entryFlow.missionsPopUpScreen = &MissionsPopUp();
    // On an object shown from the first frame, so that each checks its feature as the menu starts.
    const Builder unlockers = canvas.Box("unlockers");
    for (const TabDefinition& tab : Tabs()) {
        TabMenu& button = AddTabButton(row, tab.look);
        TabScreen& page = BuildPage(content, tab, button, tabs);
        pages.emplace_back(&page);
        if (auto* talents = dynamic_cast<TalentsTabScreen*>(&page)) {
            // The talents page announces its own unlock.
            talents->actionChannel = &Assets().actions;
            talents->unlockFeatureActionScreen = &Assets().unlockFeature;
        } else if (tab.feature) {
            AddUnlocker(unlockers, tab, button, static_cast<FeatureLockedTabScreen&>(page));
        }
    }
    AddMissionsUnlocker(unlockers, static_cast<WorldTabScreen&>(*pages[worldTab]));

    auto& routes = canvas.Add<RouteSystem>();
    BuildSubMenuLayer(canvas.Box("sub_menus"), channels);
    BuildPopUpLayer(canvas.Box("pop_ups"), channels);
    BuildActionLayer(canvas.Box("action_screens"), channels);
    BuildHighlighter(canvas.Box("tutorial_highlighter"));
    BuildTooltipLayer(canvas.Box("tooltips"));
    BuildToastLayer(canvas.Box("toasts"), channels);
    BuildMissionToastLayer(canvas.Box("mission_toasts"));
    Builder combatPowerToast = canvas.Box("combat_power_toast");
    BuildCombatPowerToast(combatPowerToast);

    // The route system takes the tab controller as it is made; the pages check their locks once it has started.
    scene.CreateFirst({&tabs, &routes});
    scene.StartFirst({&heroStats, &tabs, pages[0], pages[1], pages[2], pages[3]});
}

}  // namespace

void DefineMainMenuScene() {
    Scenes::Define(mainMenuSceneName, BuildMenu);
}

}  // namespace rm
