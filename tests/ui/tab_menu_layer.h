/*
 * Builds a main menu of four tabs for tests, with a bar of buttons below and pages in either a
 * swipe or a static controller, and plays the finger that uses it. The constructor wires
 * everything under an inactive root, so a test can still change the set-up until Start sets the
 * features and wakes the menu. Swipe and Tap send pointer events in window points and run frames
 * so that the menu reacts. Entered tabs and requested toasts are gathered as words in two strings,
 * which tests compare.
 */
#pragma once

#include <array>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_layout.h"
#include "foundation/game_assets.h"
#include "profile/feature_unlock_data.h"
#include "support/engine_test.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/tabs/feature_locked_tab_screen.h"
#include "ui/tabs/tab_menu.h"
#include "ui/tabs/tab_menu_controller.h"
#include "ui/tabs/tabs_controller.h"
#include "ui/tabs/tabs_controller_static.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

/// The main menu's four tabs on a window of 1080 by 1920 pixels, so that a window point is a canvas point with y
/// turned over: the swipe controller over a tab bar along the bottom, and a finger to tap and drag with. Every page
/// but the first shown can be locked by its feature.
class TabMenuTest : public EngineTest {
protected:
    static constexpr int pageCount = 4;
    static constexpr int worldTab = 2;
    static constexpr float barHeight = 201;
    static constexpr float pageWidth = 1080;

    /// The pages side by side in a swipe controller, or stacked in a static one.
    explicit TabMenuTest(bool swipes = true) {
        UseGameAssets();
        Screen::SetWindow({1080, 1920});
        ui.Size({1, 1});
        // Stays off until Start, so that no component wakes before its fields are set.
        ui.Object().SetActive(false);
        ui.Add<Canvas>();
        // Comes before the pages, as each page is given its button from the array filled here.
        BuildBar();
        // Leaves the bar's height free at the bottom, so the pages and the buttons don't overlap.
        const Builder swipe = ui.Box("tabs").Stretch({0, 0, 0, barHeight});
        const Builder content = swipe.Box("content").Span({0.5f, 0}, {0.5f, 1});
        // What both controllers share, so the tab event below is subscribed to in one place.
        ITabController* controller = nullptr;
        if (swipes) {
            tabs = &swipe.Add<TabsController>();
            tabs->horizontal = true;
            tabs->vertical = false;
            tabs->inertia = false;
            tabs->initialTab = worldTab;
            tabs->tabMenuController = bar;
            tabs->content = &content.Layout();
            controller = tabs;
        } else {
            still = &swipe.Add<TabsControllerStatic>();
            still->initialTab = worldTab;
            still->tabMenuController = bar;
            controller = still;
        }
        for (int i = 0; i < pageCount; ++i) {
            const Builder page = content.Box("page_" + std::to_string(i)).Span({0.5f, 0}, {0.5f, 1});
            page.Add<Canvas>();
            page.Add<CanvasGroup>();
            page.Add<Image>();
            // The first page shown is a plain screen that can't be locked. The others each get the
            // feature, alert root and toast channel that go with being locked.
            if (i == worldTab) {
                pages[i] = &page.Add<TabScreen>();
            } else {
                auto& lockable = page.Add<FeatureLockedTabScreen>();
                lockable.tabFeatureUnlockData = &features[i];
                lockable.toastChannel = &toasts;
                lockable.alertRoot = alertRoots[i];
                lockable.locked = true;
                pages[i] = &lockable;
            }
            pages[i]->tabMenu = buttons[i];
        }
        pages[worldTab]->routeId = "root_world";
        controller->OnEnterTab.Add(this, [this](int index) { entered += std::to_string(index) + " "; });
        toasts.OnRequestPushToast.Add(this, [this](const std::string& key, const std::any&) { toasted += key + " "; });
    }
    // The menu is destroyed and frames are run here, while the features and toasts that its pages
    // point to are still alive; members go only after this body ends.
    ~TabMenuTest() override {
        Pointer::SetInterfaceInput(true);
        AlertBubbleManager::ResetState();
        Destroy(ui.Object());
        RunFrames();
    }

    /// Wakes the menu; a page left unlocked here is one whose feature the player has.
    void Start(std::initializer_list<int> unlockedPages = {0, 1, 3}) {
        // Set before the menu wakes, so that pages start from the right state. With {1}, pages 0
        // and 3 are locked; the world tab's feature is wired to no page, so leaving 2 out changes
        // nothing.
        for (int i = 0; i < pageCount; ++i)
            features[i].enabled = std::ranges::find(unlockedPages, i) != unlockedPages.end();
        ui.Object().SetActive(true);
        RunFrames();
    }

    /// A finger's drag across the pages that moves them `distance` units to the left (to the right when negative),
    /// over `seconds` of real time. It starts with the nudge that makes a press a drag, which moves nothing.
    void Swipe(float distance, double seconds) {
        constexpr int steps = 6;
        // The finger starts 300 units to one side of the middle and moves across it. For a
        // distance of 400 it goes down at x = 840, nudges left by the drag threshold plus 1, then
        // travels 400 further left; a negative distance starts at 240 and goes right.
        const float direction = distance < 0 ? 1.0f : -1.0f;
        const Vec2 from{540 - direction * 300, 1100};
        const Vec2 start = from + Vec2(direction * (Pointer::dragThreshold + 1), 0);
        const Vec2 to = start + Vec2(-distance, 0);
        Pointer::Down(1, Screen::CanvasToWindow(from));
        // Lets the press be seen in a frame of its own before the finger moves.
        RunFrames();
        Pointer::Move(1, Screen::CanvasToWindow(start));
        for (int i = 1; i <= steps; ++i) {
            // Spreads the way evenly over the steps, so that the release follows a steady
            // movement: 0.6 seconds gives six moves 0.1 seconds apart.
            Pointer::Move(1, Screen::CanvasToWindow(start + (to - start) * (float(i) / steps)));
            RunFor(seconds / steps);
        }
        Pointer::Up(1, Screen::CanvasToWindow(to));
        RunFrames();
    }
    // Takes the button's place from its current layout, as buttons shift when the selected one
    // widens. The bar is centred on x = 540, and a height of 100 falls inside its 201.
    void Tap(int button) {
        const Vec2 at = Screen::CanvasToWindow({540 + buttons[button]->Object().Layout().AnchoredPosition().x, 100});
        Pointer::Down(1, at);
        Pointer::Up(1, at);
        RunFrames();
    }
    void Settle() { RunFor(1); }
    // For the swipe controller only, as tabs stays null with the static one.
    float ContentX() const { return tabs->content->AnchoredPosition().x; }
    // The numbers of the pages whose canvas is on, in page order: "2" when just the world tab
    // draws, "12" when page 1 draws too.
    std::string CanvasesOn() const {
        std::string on;
        for (int i = 0; i < pageCount; ++i) {
            if (pages[i]->PageCanvas()->IsEnabled()) on += std::to_string(i);
        }
        return on;
    }

    /// Whether the player has it, as a test says.
    class TestFeature final : public FeatureUnlockData {
    public:
        using FeatureUnlockData::FeatureUnlockData;
        // Both answers come from one flag, so a feature here is either fully unlocked or fully
        // locked.
        bool IsFeatureServerUnlocked() const override { return enabled; }
        bool UnlockCondition() const override { return enabled; }
    };

    Builder ui{SceneObject::Create("ui")};
    TabsController* tabs = nullptr;
    TabsControllerStatic* still = nullptr;
    TabMenuController* bar = nullptr;
    // In page order, like the pages, buttons and features below: one index means the same tab in
    // all of them.
    static constexpr std::array<AlertBubblePath, pageCount> alertRoots{
        AlertBubblePath::Shop, AlertBubblePath::Equipment, AlertBubblePath::MainMenu, AlertBubblePath::Talent};

    std::array<TabScreen*, pageCount> pages{};
    std::array<TabMenu*, pageCount> buttons{};
    std::array<TestFeature, pageCount> features{TestFeature("shop"), TestFeature("equipment"), TestFeature("world"),
                                                TestFeature("talents")};
    ToastChannelSO toasts{"toasts"};
    std::string entered;
    std::string toasted;

private:
    // Needs the root to exist, and fills both bar and buttons for the constructor to hand on.
    void BuildBar() {
        const Builder box = ui.Box("bar").BottomBand(barHeight);
        bar = &box.Add<TabMenuController>();
        bar->selectedSizeDelta = {368, barHeight};
        bar->unselectedSizeDelta = {240, barHeight};
        const Builder row = box.Box("row").Stretch();
        // Has the size of a selected button, as it marks the place of the selected tab.
        bar->selectionSlotRect = &row.Box("slot").Size({368, barHeight}).Layout();
        for (int i = 0; i < pageCount; ++i) {
            const Builder button = row.Box("button_" + std::to_string(i)).Size({240, barHeight});
            button.Add<Image>();
            button.Add<Button>();
            TabMenu& menu = button.Add<TabMenu>();
            menu.iconImage = &button.Box("icon").Pin(Anchor::Bottom).Add<Image>();
            menu.iconImage->sprite = &Sprite::Get("icons/tab_world");
            // Keeps the icon from catching the tap meant for the button under it.
            menu.iconImage->raycastTarget = false;
            menu.lockedIcon = &Sprite::Get("icons/lock");
            menu.description = button.Box("label").Object();
            menu.rightArrow = button.Box("right_arrow").Pin(Anchor::Right).Object();
            menu.leftArrow = button.Box("left_arrow").Pin(Anchor::Left).Object();
            buttons[i] = &menu;
        }
    }
};

}  // namespace rm
