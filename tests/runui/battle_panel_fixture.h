/*
 * Builds a real battle panel in a test scene and surrounds it with fakes of the three screens it
 * talks to. The fakes record what the panel asks of them in public fields, and they answer
 * animation requests with timed tweens from one shared Clockwork, so the panel's sequences take
 * time as they would in play. LoadPanel builds the world first, then the fakes, then the panel,
 * and finally wires the fakes into it. A derived test must call LoadPanel before it touches panel,
 * day, backpack or coins. The channel and variables that the scene points to are members of the
 * fixture and so must outlive the scene.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/player/player_pick_up.h"
#include "content/gameplay/battle_panel.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/variables.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_item_to_instantiate.h"
#include "merge/mergeable_merge_item.h"
#include "runui/battle_event_ui.h"
#include "runui/battle_items_activation_ui.h"
#include "runui/i_backpack_screen.h"
#include "runui/i_battle_day_screen.h"
#include "runui/i_in_game_currency_counter.h"
#include "support/engine_test.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm::battle_panel {

/// Something that plays for a while, for the fakes' tweens: a count that only the tween moves.
class Clockwork final : public Component {
public:
    // Tweens the count from its present value to one more, so there is always a real distance to
    // cover however often it runs. Nothing but the tween reads the count; callers want the
    // duration and the returned tween, to which they attach their completion step.
    Tween Run(float seconds) {
        return Tween::To<float>(
            this, [this] { return turns; }, [this](float value) { turns = value; }, turns + 1, seconds);
    }

private:
    float turns = 0;
};

/// The day-event screen: real latch buttons and a real log tab and overlay, and the log entries it is handed.
class DayScreen final : public Component, public IBattleDayScreen {
public:
    // Used twice: BuildPanel places the tab here and the reset tween returns it here, so both have
    // to share the constant. The overlay height below is likewise both the built size and the
    // height reported to the panel.
    static constexpr float tabDefaultY = 200;
    static constexpr float overlayDefaultHeight = 300;

    Ref<PressableButton> action, advance;
    Ref<RectLayout> tab, overlay;
    Ref<Clockwork> clock;
    std::vector<DayStageLogOutcomeModifier> logs;
    std::string open = "Open", explore = "Explore";
    bool overlayShown = false;
    // The starting state is a visible log and advance button with the action button hidden.
    bool logShown = true;
    bool advanceShown = true;
    bool actionShown = false;
    int dotsStopped = 0;

    PressableButton& ActionPressableButton() override { return *action; }
    PressableButton& AdvancePressableButton() override { return *advance; }
    void ApplyGreenLook(PressableButton& /*button*/) override {}
    const std::string& OpenCaption() const override { return open; }
    const std::string& ExploreCaption() const override { return explore; }
    void StopAdvanceDots() override { ++dotsStopped; }
    // The flag turns true when the tween completes, not when it starts, so a test that looks too
    // early still sees the button as hidden.
    Tween DOShowAdvanceCasinoButton(float duration) override {
        return clock->Run(duration).OnComplete([this] { advanceShown = true; });
    }
    Tween DOHideAdvanceCasinoButton(float duration) override {
        // Cleared at the start of the hiding, unlike the action button, whose flag falls when its
        // tween completes. Tests that check either flag midway depend on this difference.
        advanceShown = false;
        return clock->Run(duration);
    }
    Tween DOShowActionCasinoButton(float duration) override {
        return clock->Run(duration).OnComplete([this] { actionShown = true; });
    }
    Tween DOHideActionCasinoButton(float duration) override {
        return clock->Run(duration).OnComplete([this] { actionShown = false; });
    }
    void HideActionCasinoButton() override { actionShown = false; }
    RectLayout& TabRT() override { return *tab; }
    // Moves the real tab layout instead of flipping a flag, so tests can read its position during
    // the reset.
    Tween DOResetTabToDefaultPosition(float duration) override {
        return Tween::MoveAnchoredY(*tab, tabDefaultY, duration);
    }
    void ShowOverlay() override { overlayShown = true; }
    void HideOverlay() override { overlayShown = false; }
    RectLayout& GetLogOverlay() override { return *overlay; }
    float LogOverlayDefaultHeight() const override { return overlayDefaultHeight; }
    void HideLog() override { logShown = false; }
    Tween DOShowLog(float duration) override {
        return clock->Run(duration).OnComplete([this] { logShown = true; });
    }
    // Records at once and ignores the wait; DONewLog is the variant that takes the wait into
    // account.
    void NewLog(const DayStageLogOutcomeModifier& record, float /*wait*/) override { logs.push_back(record); }
    Tween DONewLog(const DayStageLogOutcomeModifier& record, float wait) override {
        // The record is captured by copy, because the reference passed in may no longer be valid
        // when the wait is over.
        return clock->Run(wait).OnComplete([this, record] { logs.push_back(record); });
    }
};

/// The backpack screen: a staging row that makes the offered items, and a bag that opens and closes.
class Backpack final : public Component, public IBackpackScreen {
public:
    Ref<SceneObject> staging;
    Ref<Clockwork> clock;
    // The history of everything ever staged. Unlike items, it is not emptied by
    // DestroyAllFromStagingArea, so a test can still see what was offered after the row is
    // cleared.
    std::vector<MergeItemToInstantiate> offered;
    std::vector<Ref<MergeItem>> items;
    Ref<MergeSystemSettingsSO> openedWith;
    bool open = false;
    bool stagingShown = false;
    bool containerShown = false;

    Tween DOOpen(Ref<MergeSystemSettingsSO> settings) override {
        // The settings are noted immediately, whereas open turns true 0.3 seconds later. Close
        // takes effect at once.
        openedWith = settings;
        return clock->Run(0.3f).OnComplete([this] { open = true; });
    }
    void Close() override { open = false; }
    void Deactivate() override { stagingShown = containerShown = false; }
    void ShowStagingArea() override { stagingShown = true; }
    // Gives the panel half a second to wait for and leaves stagingShown alone; Deactivate is what
    // clears that flag.
    Tween DOHideStagingArea() override { return clock->Run(0.5f); }
    Tween DOShowItemContainer(const Sprite* /*sprite*/) override {
        return clock->Run(0.3f).OnComplete([this] { containerShown = true; });
    }
    Sequence DOHideItemContainer() override {
        // The interface wants a Sequence here, so the flag is cleared by a callback appended after
        // the 0.4-second tween.
        Sequence hide = Sequence::Create(this);
        hide.Append(clock->Run(0.4f));
        hide.AppendCallback([this] { containerShown = false; });
        return hide;
    }
    MergeItem& InstantiateToStagingArea(const MergeItemToInstantiate& record) override {
        // The new item becomes a child of the staging object, which is also what
        // GetStagingAreaTransform returns.
        MergeItem& item = Instantiate<MergeItem>(record.mergeItemTemplate, staging);
        item.LockedByAD = record.lockedByAD;
        // The slot index serves directly as the x coordinate, so position 2 sits at x = 2 and
        // items in different slots do not coincide.
        item.Object().SetLocalPosition({static_cast<float>(record.position), 0, 0});
        offered.push_back(record);
        items.emplace_back(&item);
        return item;
    }
    Ref<SceneObject> GetStagingAreaTransform() const override { return staging; }
    const std::vector<Ref<MergeItem>>& GetStagingAreaItems() const override { return items; }
    void DestroyAllFromStagingArea() override {
        // Destroys the whole object of each item, not just the component, then empties the list so
        // that it reads as empty as soon as the call returns.
        for (const Ref<MergeItem>& item : items) Destroy(&item->Object());
        items.clear();
    }
    MergeableMergeItem& PlaceInitialItem(MergeGridSO& grid, Vec2Int pos, const Template* itemTemplate) override {
        // Starting items hang under the backpack itself and are entered in the grid. They do not
        // join items, so clearing the staging row leaves them in place.
        auto& item = Instantiate<MergeableMergeItem>(itemTemplate, &Object());
        grid.PlaceItem(pos, item);
        return item;
    }
};

/// The run's coin counter: the coins land at once.
class Coins final : public Component, public IInGameCurrencyCounter {
public:
    Ref<CustomVariables::IntVariable> coins;
    std::vector<int> flights;

    void AddAnimating(int amount, Vec3 /*start*/, float /*radius*/) override {
        // Each call is kept as its own entry, so tests can tell two small payments from one large
        // one. The start point and radius play no part.
        flights.push_back(amount);
        coins->SetValue(coins->Value() + amount);
    }
};

/// The battle panel on a test canvas, over stand-ins for the day-event screen, the backpack and the coin counter.
class BattlePanelTest : public EngineTest {
protected:
    ~BattlePanelTest() override {
        // The scene is looked up first because a test may end without having loaded it. Unloading
        // and the two frames happen in the destructor body, before the members are destroyed, so
        // scene objects can finish while the variables and the toast channel they point to still
        // exist.
        if (Scenes::Find("Test")) Scenes::Unload("Test");
        RunFrames(2);
    }

    void LoadPanel() {
        LoadScene([this](SceneBuilder& scene) {
            BuildWorld(scene);
            const Builder ui = scene.Root("canvas").Size({1, 1});
            ui.Add<Canvas>();
            BuildPanel(ui);
        });
    }

    /// The input switch, the run's camera and the hero's pick-up sphere that the panel moves.
    void BuildWorld(SceneBuilder& scene) {
        scene.Root("input").Add<EventSystemSingleton>();
        Builder eye = scene.Root("camera").At(0, 0, -10);
        eye.Add<Camera>();
        auto& camera = eye.Add<PlayerCamera>();
        // The camera holds pointers to the fixture's own variables, so a test can read or change
        // the two screen heights directly.
        camera.topScreenHeightWorldUnit = &top;
        camera.bottomScreenHeightWorldUnit = &bottom;
        Builder hero = scene.Root("hero");
        // The collider goes on the hero itself and is handed to the pick-up component, which gives
        // the panel a sphere to move.
        hero.Add<PlayerPickUp>().pickupCollider = &hero.Add<SphereCollider>();
    }

    void BuildPanel(Builder ui) {
        // One Clockwork is created first and shared by the day screen and the backpack, as both
        // need it before they can return a tween.
        clock = ui.Add<Clockwork>();
        const Builder screen = ui.Box("day_screen").Stretch();
        day = screen.Add<DayScreen>();
        day->clock = clock;
        day->action = &Latch(screen.Box("action"));
        day->advance = &Latch(screen.Box("advance"));
        day->tab = &screen.Box("tab").Pin(Anchor::Top, {0, DayScreen::tabDefaultY}).Size({1080, 600}).Layout();
        day->overlay = &screen.Box("overlay").Size({0, DayScreen::overlayDefaultHeight}).Layout();
        const Builder bag = ui.Box("backpack").Stretch();
        backpack = bag.Add<Backpack>();
        backpack->clock = clock;
        backpack->staging = bag.Box("staging").Pin(Anchor::Bottom, {0, 400}).Size({1080, 160});
        coins = ui.Add<Coins>();
        // The counter pays into runCoins, where tests read the total.
        coins->coins = &runCoins;
        panel = BuildBattlePanel(ui);
        // The panel is wired to the fakes after it has been built. Its toasts go to the fixture's
        // channel, so a test hears them by listening on toasts.
        panel->toastChannelSO = &toasts;
        panel->dayEventScreen = day.Get();
        panel->backpack = backpack.Get();
        panel->inGameCurrencyCounter = coins.Get();
    }

    // Gives the button all its image and text parts, so code that changes its look or captions
    // finds a target for each.
    static PressableButton& Latch(Builder box) {
        auto& latch = box.Size({400, 150}).Add<PressableButton>();
        latch.targetUnpressedImage = &box.Box("up").Stretch().Add<Image>();
        latch.targetPressedImage = &box.Box("down").Stretch().Add<Image>();
        latch.fillImage = &box.Box("fill").Stretch().Add<Image>();
        latch.unpressedText = &box.Box("caption_up").Stretch().Add<Text>();
        latch.pressedText = &box.Box("caption_down").Stretch().Add<Text>();
        return latch;
    }

    static void Press(PressableButton& latch) {
        // The same object is both hovered and pressed, so the release lands on the button that was
        // pressed. Enter, press and release follow in the order a real tap would send them.
        const PointerEvent tap{.hovered = &latch.Object(), .pressed = &latch.Object()};
        latch.OnPointerEnter(tap);
        latch.OnPointerPress(tap);
        latch.OnPointerRelease(tap);
    }

    FloatVariable top{"top", 10}, bottom{"bottom"};
    CustomVariables::IntVariable runCoins{"run coins"};
    ToastChannelSO toasts{"toasts"};
    // These references are empty until LoadPanel has run.
    Ref<BattleEventUI> panel;
    Ref<DayScreen> day;
    Ref<Backpack> backpack;
    Ref<Coins> coins;
    Ref<Clockwork> clock;
};

}  // namespace rm::battle_panel
