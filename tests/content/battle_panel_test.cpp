/*
 * Takes the battle panel through its merge phase and its fight and saves a picture of each step,
 * with a few checks beside them. The constructor builds the world, a plain backdrop and the panel,
 * in that order, then hides the day screen. A test calls OpenBag first and goes on to the roll
 * buttons, or completes the merge phase and fills the item bar with Arm. Shoot draws the current
 * state and writes it to the screens folder under the working directory.
 */
#include "content/gameplay/battle_panel.h"

#include <fmt/format.h>

#include <filesystem>

#include "combat/combat_fixture.h"
#include "combat/skills/skill_base.h"
#include "combat/skills/skill_level_manager.h"
#include "content/kit/inline_glyphs.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/app/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "merge/active_merge_item.h"
#include "platform/window.h"
#include "run/events/battle_difficulty_so.h"
#include "runui/battle_items_activation_ui.h"
#include "runui/battle_panel_fixture.h"
#include "support/offscreen_display.h"

namespace rm::battle_panel {
namespace {

/// The battle panel in each of its phases over the road and the day screen's panel, as the run shows it, on the
/// narrowest and the widest screens.
class BattlePanelPictureTest : public BattlePanelTest, public testing::WithParamInterface<int> {
protected:
    // Half size: the offscreen display has no room for a full-size phone screen.
    BattlePanelPictureTest() : display(static_cast<int>(Screen::canvasWidth) / 2, GetParam() / 2) {
        kit::SetInlineGlyphs();
        difficulty.title = {.table = "System", .key = "sys_battle_difficulty_hard"};
        difficulty.sprite = &Sprite::Get("icons/swords");
        // The hard type is needed by the merge phase test, which expects the glow of a hard battle
        // to be active.
        difficulty.type = BattleDifficultySO::Type::Hard;
        LoadScene([this](SceneBuilder& scene) {
            BuildWorld(scene);
            const Builder ui = scene.Root("canvas").Size({1, 1});
            ui.Add<Canvas>();
            BuildBackdrop(ui);
            BuildPanel(ui);
        });
        // The day screen's stand-ins are not what these pictures show.
        day->Object().SetActive(false);
    }
    // Arm creates its items directly and not through the scene builder, so they are kept in a list
    // and destroyed here.
    ~BattlePanelPictureTest() override {
        for (const Ref<SceneObject>& object : made) Destroy(object);
    }

    /// The road above and the day screen's panel below, where the backpack and the day log would be.
    static void BuildBackdrop(Builder ui) {
        // The grass fills the whole backdrop and comes first, so the path over the middle half of
        // the width and the panel over the lower 62 per cent lie on top of it.
        ui.Box("grass").Stretch().Add<Image>().color = Color::Hex(0x5f9b62);
        ui.Box("path").Span({0.25f, 0}, {0.75f, 1}).Add<Image>().color = Color::Hex(0xc9a878);
        kit::Panel(ui.Box("day_panel").Span({0, 0}, {1, 0.62f}, {-20, -40, -20, 0}));
    }

    void Shoot(const std::string& name) {
        // Lets a change made just before the call reach the layout before the frame is drawn.
        RunFrames(2);
        DrawList list;
        App::DrawFrame(list);
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        // Saves the frame drawn just above. The name carries the full height, 1920 or 2520,
        // although the display is half that size, so the two runs do not overwrite each other's
        // pictures.
        Window::SaveFrame(folder / fmt::format("{}_{}.png", name, GetParam()));
    }

    // Brings the panel into the merge phase and waits two seconds, so that the pictures show it at
    // rest. The callbacks are empty because nothing here depends on them.
    void OpenBag() {
        panel->PrepareForChestOpeningPhase();
        panel->InitializeMergePhase(nullptr, difficulty, [] {}, [] {});
        RunFor(2);
    }

    /// Placed items of the four tiers, their skills at different points of their cooldowns.
    void Arm() {
        const char* icons[] = {"items/bomb", "items/shuriken", "items/medkit", "items/crossbow_icon"};
        BattleItemsActivationUI::CasterMap casters;
        // Tiers count from 1 and the icons from 0, so tier 3 gets the medkit and a cooldown of 3
        // seconds.
        for (int tier = 1; tier <= 4; ++tier) {
            SceneObject& object = SceneObject::Create(icons[tier - 1]);
            made.emplace_back(&object);
            auto& item = object.Add<ActiveMergeItem>();
            item.tier = static_cast<MergeableMergeItem::Tier>(tier);
            item.icon = &Sprite::Get(icons[tier - 1]);
            auto& skill = object.Add<PlainSkill>();
            skill.cooldown = static_cast<float>(tier);
            auto& caster = object.Add<SkillLevelManager>();
            caster.skill = &skill;
            // The first skill is never started, which leaves one idle slot beside three running
            // ones.
            if (tier > 1) skill.StartCasting(object.Add<QuietCaster>());
            casters.Add(&item, &caster);
        }
        panel->battleItemsActivationUI->Initialize(casters);
    }

    OffscreenDisplay display;
    BattleDifficultySO difficulty{"hard"};
    std::vector<Ref<SceneObject>> made;
};

TEST_P(BattlePanelPictureTest, TheMergePhaseWithEachKindOfRoll) {
    OpenBag();
    panel->SetupRollButton("Free reroll", "2 left", nullptr, false);
    Shoot("battle_panel_free_roll");
    // The last argument is what makes this roll a denied one; the red of the price is only a tag
    // in the text.
    panel->SetupRollButton("Reroll", "<color=#fa3334>15</color>", &Sprite::Get("icons/coin"), true);
    Shoot("battle_panel_denied_roll");
    panel->SetupRollAdButton("Reroll", "<color=green>2</color>/2", &Sprite::Get("icons/ad"));
    Shoot("battle_panel_ad_roll");
    EXPECT_TRUE(panel->battleButtonHardBattleGlow->IsActiveSelf());
}

TEST_P(BattlePanelPictureTest, TheFightWithItsProgressAndItemBar) {
    OpenBag();
    panel->CompleteMergePhase();
    RunFor(2);
    panel->DOShowBattleProgress(0);
    // Moves on from the 0 it was shown with, so the picture has a bar that is partly filled.
    panel->UpdateBattleProgress(0.6f);
    Arm();
    // Half a second for the cooldowns started in Arm to move on before the picture.
    RunFor(0.5);
    Shoot("battle_panel_fight");
    EXPECT_TRUE(panel->battleItemsActivationUI->Object().IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlePanelPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm::battle_panel
