/*
 * Builds a small fight with its heads-up display, plays one scripted moment of it, and checks the
 * totals and that the widgets lie on the screen. The fixture's constructor prepares the window and
 * texts and loads the scene. Build connects the camera, the hero and the display to variables and
 * stats that the fixture owns, and keeps the widgets that PlayAFight later feeds. The scene
 * therefore has to be gone before the fixture's members are.
 */
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "combat/damage/health_component.h"
#include "combat/player/character.h"
#include "combat/player/player_loadout.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/road.h"
#include "content/gameplay/battle_hud.h"
#include "content/gameplay/combat_text_pool.h"
#include "content/gameplay/hero_presentation.h"
#include "content/gameplay/hud_content.h"
#include "content/gameplay/run_variables.h"
#include "content/kit/inline_glyphs.h"
#include "content/kit/kit.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/camera/player_camera.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "run/events/battle_enemy_warning_so.h"
#include "runui/hud/health_ui.h"
#include "runui/hud/in_game_currency_ui.h"
#include "runui/hud/in_game_soft_currency_ui.h"
#include "runui/hud/missile_danger_pool_ui.h"
#include "runui/hud/stat_tab_health_ui.h"
#include "runui/hud/timed_slot_item_ui.h"
#include "runui/hud/timed_slots_ui.h"
#include "runui/hud/warning_ui.h"
#include "stats/stat_container_so.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

// Half the height of the view in world units. It stays the same for both shapes, so the taller
// screen sees less of the road's width: about 10 units at 1080x1920 and 7.6 at 1080x2520.
constexpr float orthographicSize = 8.89f;

std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    // Does nothing when the folder is already there, so every picture can ask for it.
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// A fight on the road with the whole heads-up display over it, at a phone's size, for a person to hold beside the
/// mock-up; and the display's main paths through the real templates on the way.
class BattleHudTest : public EngineTest, public testing::WithParamInterface<Vec2Int> {
protected:
    BattleHudTest() : display(GetParam().x, GetParam().y) {
        // The window, the texts and the glyphs are set before the scene loads, so they are in
        // place when Build makes the display.
        Screen::SetWindow(GetParam());
        Localization::Load();
        kit::SetInlineGlyphs();
        LoadScene([this](SceneBuilder& scene) { Build(scene); }, "Fight");
    }
    ~BattleHudTest() override {
        // The scene was given the addresses of this fixture's variables and stats. Unloading it in
        // the destructor's body, and running two frames, happens while those members still exist.
        // The window is shared by later tests, so it returns to 1080x1920.
        Scenes::Unload("Fight");
        RunFrames(2);
        Screen::SetWindow({1080, 1920});
    }

    void Build(SceneBuilder& scene) {
        Builder eye = scene.Root("camera").At(0, 0, -10);
        eye.Add<Camera>().SetOrthographicSize(orthographicSize);
        auto& playerCamera = eye.Add<PlayerCamera>();
        // The hero's presentation below is given the same two variables, so both work from one
        // pair of screen heights.
        playerCamera.topScreenHeightWorldUnit = &top;
        playerCamera.bottomScreenHeightWorldUnit = &bottom;
        BuildRoad(scene.Root("road"), RoadTheme::Moor);

        for (const auto& [name, x, y] : {std::tuple{"zombie_a", -2.1f, -0.6f}, std::tuple{"zombie_b", 2.0f, -2.9f}}) {
            Builder zombie = scene.Root(name).At(x, y);
            BuildActor(zombie, EnemyLook("zombie"));
            // The order matters to PlayAFight: index 0 is the zombie on the left and index 1 the
            // one on the right.
            zombies.emplace_back(zombie.Object());
        }
        Builder hero = scene.Root("hero");
        BuildActor(hero, HeroLook());
        // The character is looked up inside the figure that BuildActor has just made, so this
        // cannot move above that call.
        hero.Add<PlayerLoadout>().character = hero.Object().FindChild(figureName)->Find<Character>();
        health = hero.Add<HealthComponent>();
        health->Initialize(160, 160);
        BuildHeroPresentation(hero, {.bottomScreenHeight = &bottom, .topScreenHeight = &top, .playerPositionY = &y});
        BuildCombatTextPool(scene.Root("combat_texts"));

        const Builder ui = scene.Root("hud").Size({1, 1});
        ui.Add<Canvas>();
        ui.Add<PlayerCameraReferenceToCanvas>();
        // Where the heads-up layer keeps its pause button, so that the picture shows the display around it.
        kit::IconButton(ui.Box("pause").Pin(Anchor::TopLeft, {40, -40}).Size({120, 120}), kit::Tone::Blue,
                        "icons/pause");
        const BattleHudParts parts = BuildBattleHud(
            ui.Box("display"),
            {.stats = {.stats = &stats, .attack = &attackType, .defense = &defenseType}, .playerPositionX = &x});
        heroBar = parts.heroHealth;
        healthTab = parts.healthTab;
        dangers = parts.dangers;
        slots = parts.timedSlots;
        coins = parts.runCoins;
        soft = parts.softCurrency;
        warning = parts.warning;
    }

    // Takes a text from the shared pool and places it. The caller still has to set its words and
    // start an animation, chained on the returned reference.
    CombatText& Number(Vec3 at) {
        CombatText& text = *Hud().combatTexts.Pool()->Get();
        text.SetPosition(at);
        return text;
    }

    /// The moment of the mock-up: a wave announced, coins coming in, the hero hit, numbers over the zombies.
    void PlayAFight() {
        // The run's coins start at 34 and the flight below adds 6, which makes the 40 that the
        // test expects.
        RunValues().inGameCurrency.SetValue(34);
        for (const Ref<SceneObject>& zombie : zombies) {
            Hud().healthBars.Pool()->Get()->FollowTarget(zombie, {0, 1.95f, 0}).SetValue(0.55f);
        }
        BattleEnemyWarningSO horde{"horde"};
        horde.difficulty = BattleDifficultySO::Type::Boss;
        horde.message = {"System", "sys_battle_warning_boss"};
        warning->PlayAnimation(horde);
        heroBar->Show();
        healthTab->SetBattleMode(true);
        slots->GetPickupSlot()->Show(&Sprite::Get("effects/star"));
        slots->GetPickupSlot()->Show(&Sprite::Get("icons/speed"));
        slots->GetPickupSlots()[0]->UpdateBarValue(0.7f);
        slots->GetPickupSlots()[1]->UpdateBarValue(0.3f);
        MissileDangerIconUI& danger = *dangers->RequestLinearObject();
        danger.Object().SetActive(true);
        danger.followPlayerX = true;
        soft->AddAnimating(250, zombies[1]->Position(), 90);
        coins->AddAnimating(6, zombies[0]->Position(), 90);
        // The banner and the coins get half a second to be under way before the hero is hit. With
        // the 0.25 s after the numbers start, the picture is taken 0.75 s into the scene, while
        // they are still moving.
        RunFor(0.5);
        health->Decrease(45, true);
        Number(zombies[0]->Position() + Vec3(0, 1.2f, 0))
            .SetText("-{0}", 24)
            .AnimateEnemy(false, false, {0, 0}, {1, 1});
        Number(zombies[1]->Position() + Vec3(0, 1.2f, 0))
            .SetText("-{0}", 128)
            .AnimateEnemy(true, false, {0, 0}, {1, 1});
        const Vec3 hero = PlayerMovementPosition();
        Number(hero + Vec3(-0.9f, 1.6f, 0)).SetText("-{0}", 45).AnimatePlayer({1, 0, 0, 1});
        Number(hero + Vec3(0.9f, 1.8f, 0)).SetText("+{0}", 15).AnimatePlayer({0, 1, 0, 1});
        RunFor(0.25);
    }

    // Read from the object that holds the health component, which Build puts on the hero's root.
    Vec3 PlayerMovementPosition() const { return health->Object().Position(); }

    OffscreenDisplay display;
    FloatVariable top{"top"}, bottom{"bottom"}, x{"player x"}, y{"player y"};
    StatTypeSO attackType{"attack"}, defenseType{"defense"}, healthType{"health"};
    StatContainerSO stats{"hero stats"};
    // Members are initialised in the order they are declared, so the stat types and the container
    // have to stay above these two references.
    Stat& attack = stats.AddStat(&attackType, 128);
    Stat& defense = stats.AddStat(&defenseType, 12);
    std::vector<Ref<SceneObject>> zombies;
    Ref<HealthComponent> health;
    Ref<HealthUI> heroBar;
    Ref<StatTabHealthUI> healthTab;
    Ref<MissileDangerPoolUI> dangers;
    Ref<TimedSlotsUI> slots;
    Ref<InGameCurrencyUI> coins;
    Ref<InGameSoftCurrencyUI> soft;
    Ref<WarningUI> warning;
};

TEST_P(BattleHudTest, TheDisplayStandsOverAFightInViewAndOnTheMockUpsLook) {
    PlayAFight();
    EXPECT_EQ(RunValues().inGameCurrency.Value(), 40);
    EXPECT_EQ(RunValues().softCurrency.Value(), 250);
    EXPECT_TRUE(warning->canvas->IsEnabled());
    display.SavePicture(PictureOf(fmt::format("battle_hud_{}x{}", GetParam().x, GetParam().y)));

    // Every widget lies on the screen, but the warning's tape, which sweeps in from past its edges.
    constexpr float rounding = 1;
    // One pixel of slack on each side: a 1080x1920 window accepts x from -1 to 1081 and y from -1
    // to 1921, so a corner on the edge does not fail by a rounding error.
    const Rect screen{Vec2(-rounding), Vec2(GetParam()) + rounding};
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        // Objects without a rectangle or a canvas, such as the road and the zombies, are not
        // widgets and are passed over.
        if (!object.HasRect() || !Canvas::Of(object) || object.name.starts_with("tape_")) return true;
        for (const Vec3& corner : object.Layout().WorldCorners()) {
            // The corner gets a w of 1 so that the matrix's translation applies, and the result is
            // in window pixels like the rectangle it is compared with.
            const Vec2 pixel = Canvas::Of(object)->RootCanvas().WorldToWindow() * glm::vec4(corner, 1);
            EXPECT_TRUE(screen.Contains(pixel)) << object.Path();
        }
        return true;
    });

    // By now about 3.75 s have passed since the warning began, enough for its clip to end and for
    // the coin label to catch up with the total.
    RunFor(3);
    EXPECT_FALSE(warning->canvas->IsEnabled()) << "The banner's clip switches it off at its end";
    EXPECT_EQ(coins->flight.label->Content(), "x40");
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, BattleHudTest, testing::Values(Vec2Int{1080, 1920}, Vec2Int{1080, 2520}));

}  // namespace
}  // namespace rm
