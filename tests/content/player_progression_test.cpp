/*
 * Checks the trophy road's sub-menu and the reward slots that stand on it. The road tests open the
 * screen through the fixture, lay the steps of `road` into its scroll view, and then drive them
 * with taps, frames or a routine. The reward slot test leaves the sub-menu aside and builds one
 * slot in a scene of its own. The picture test saves the road once for each height it is given.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "content/kit/palette.h"
#include "content/progression/player_progression_screen.h"
#include "content/progression/reward_slot_widget.h"
#include "content/reveals_fixture.h"
#include "content/sub_menu_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/render/sprite.h"
#include "engine/routine/routines.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/scroll/scroll_view_player_progression.h"
#include "foundation/widgets/custom_button.h"
#include "ui/progression/player_progression_sub_menu_screen.h"
#include "ui/progression/reward_progress_slot.h"
#include "ui/progression/reward_slot.h"

namespace rm {
namespace {

/// Six steps of a road, as a build that offered one might lay them out: what each needs, and what it gives.
struct Step {
    int trophies;
    const char* icon;
    const char* reward;
};
const std::vector<Step> road{{10, "icons/coins_small", "x500"}, {25, "icons/gem", "x30"},
                             {50, "icons/key_wood", "x1"},      {100, "icons/coins_large", "x2000"},
                             {150, "icons/gems_large", "x120"}, {250, "icons/key_gold", "x1"}};

/// The trophy road's sub-menu over the menu's layers.
template <class Layers>
class ProgressionFixture : public SubMenuFixture<Layers> {
protected:
    // The base class depends on `Layers`, so its members are reached through `this->`, and `Show`
    // needs the word `template` before its `<` can open template arguments.
    PlayerProgressionSubMenuScreen& Open() {
        return this->template Show<PlayerProgressionSubMenuScreen>(
            "progression",
            [this](Builder root) {
                BuildPlayerProgressionSubMenu(root, {this->subMenus, this->actions, this->popUps, this->toasts});
            },
            progressionSubMenuId);
    }
    /// Lays the road into the view, collected below `collectedBelow` trophies.
    std::vector<Ref<RewardProgressSlot>> LayRoad(PlayerProgressionSubMenuScreen& screen, int collectedBelow) {
        std::vector<Ref<RewardProgressSlot>> steps;
        for (const Step& step : road) {
            // The slots are made from the screen's own template and parented to the scroll view's
            // content, so they scroll with it.
            auto& slot = Instantiate<RewardProgressSlot>(screen.rewardSlot, &screen.scrollRect->content->Object());
            slot.SetRequiredTrophyText(std::to_string(step.trophies));
            slot.SetItem(&Sprite::Get(step.icon), step.reward, kit::Palette::ink);
            // The comparison is strict: a limit of 30 collects the steps at 10 and 25, a limit of
            // 25 would collect only the first, and 0 collects none.
            if (step.trophies < collectedBelow) slot.Collect();
            // The screen's list and the returned one are both filled in road order, so the same
            // index means the same step in each.
            screen.slots.emplace_back(&slot);
            steps.emplace_back(&slot);
        }
        return steps;
    }
};

using ProgressionTest = ProgressionFixture<RevealsTest>;

TEST_F(ProgressionTest, AStepTintsItsArrowsKeepsOneEffectAndOnceCollectedTakesNoTap) {
    PlayerProgressionSubMenuScreen& screen = Open();
    RewardProgressSlot& step = *LayRoad(screen, 0).front();
    // The packed colour is read from its highest byte down: red 0x4f, green 0xa8, blue 0xff, and
    // alpha 0x80 last.
    step.SetSlotFrame(&Sprite::Get("ui/slot_tier4"), 0x4fa8ff80);
    EXPECT_EQ(step.arrowLeftImage->color, Color::Bytes(0x4f, 0xa8, 0xff, 0x80));
    EXPECT_EQ(step.arrowRightImage->color, step.arrowLeftImage->color);

    Template sparkle{"sparkle", [](Builder root) { root.Size({10, 10}); }};
    step.SetTemplateFX(&sparkle);
    step.SetTemplateFX(&sparkle);
    step.SetTemplateFX(nullptr);
    // Setting the same template twice and then null still leaves a single child.
    EXPECT_EQ(step.fxContent->ChildCount(), 1);
    step.DestroyTemplateFX();
    // The count is read after frames have run, so a removal that waits for the end of a frame is
    // done by then.
    RunFrames();
    EXPECT_EQ(step.fxContent->ChildCount(), 0);

    int first = 0;
    int second = 0;
    step.AddOnClickListener([&first] { ++first; });
    step.AddOnClickListener([&second] { ++second; });
    // The steps share this path, and `Find` stops at the first match, which is why the test works
    // with the front step.
    Tap("reward/slot/button");
    EXPECT_EQ(first, 0) << "A listener replaces the one before";
    EXPECT_EQ(second, 1);
    step.RemoveOnClickListener();
    Tap("reward/slot/button");
    EXPECT_EQ(second, 1);

    // A listener is put back before collecting. Without it the last tap would change nothing
    // anyway, and the check would prove nothing about `Collect`.
    step.AddOnClickListener([&second] { ++second; });
    step.Collect();
    EXPECT_TRUE(step.collectedOverlay->IsActiveInHierarchy());
    EXPECT_FALSE(step.arrowLeftImage->Object().IsActiveInHierarchy());
    EXPECT_EQ(step.trophyAmountText->color, RewardProgressSlot::trophyAmountTextColor);
    Tap("reward/slot/button");
    EXPECT_EQ(second, 1) << "A collected step takes no tap";
}

TEST_F(ProgressionTest, TheViewEasesToAStepAfterAMoment) {
    PlayerProgressionSubMenuScreen& screen = Open();
    LayRoad(screen, 0);
    RunFrames(2);
    // Read after two frames with the new slots in place, this is the position both later checks
    // compare against.
    const float top = screen.scrollRect->VerticalNormalizedPosition();
    // The index counts from zero, so 5 is the sixth and last step, the one at 250 trophies.
    Routines::Start(&screen, PlayerProgressionSubMenuScreen::ShowItemRoutine(&screen, 5));
    RunFor(0.1);
    EXPECT_EQ(screen.scrollRect->VerticalNormalizedPosition(), top) << "It waits a moment first";
    RunFor(2);
    // The normalized position falls as the view moves down, so a smaller value means further along
    // the road.
    EXPECT_LT(screen.scrollRect->VerticalNormalizedPosition(), top) << "Eased down the road to the last step";
}

TEST_F(ProgressionTest, ARewardSlotSetsEachPartAndIgnoresAMissingIcon) {
    LoadScene(
        [this](SceneBuilder& scene) {
            const Builder root = scene.Root("slot").Size(Vec2(200));
            BuildRewardSlot(root, "icons/gem");
            // `Find` searches only the objects in `roots`, so a scene loaded by a test has to add
            // its root there.
            roots.push_back(root.Object());
        },
        "Slot");
    RewardSlot& slot = Find("slot").Get<RewardSlot>();
    const Sprite* gem = slot.iconImage->sprite;
    // `nullptr` picks the overload that takes a sprite and leaves the old icon, whereas `false`
    // further down picks the one that hides the part.
    slot.SetDescription("x30", Color::Hex(0x5fcf65)).SetIcon(nullptr).SetFrameColor(Color::Hex(0xd66bff));
    EXPECT_EQ(slot.descriptionText->Content(), "x30");
    EXPECT_EQ(slot.descriptionText->color, Color::Hex(0x5fcf65));
    EXPECT_TRUE(slot.descriptionText->Object().IsActiveInHierarchy());
    EXPECT_EQ(slot.iconImage->sprite, gem);
    EXPECT_EQ(slot.frameImage->color, Color::Hex(0xd66bff));
    slot.SetIcon(false).SetDescription(false);
    EXPECT_FALSE(slot.iconImage->Object().IsActiveInHierarchy());
    EXPECT_FALSE(slot.descriptionText->Object().IsActiveInHierarchy());
    // The fixture's destructor unloads only its own scene, so this one is unloaded here and given
    // two frames to go.
    Scenes::Unload("Slot");
    RunFrames(2);
}

class ProgressionPictureTest : public ProgressionFixture<RevealsPictureTest> {};

TEST_P(ProgressionPictureTest, TheRoadWithTwoStepsCollected) {
    PlayerProgressionSubMenuScreen& screen = Open();
    LayRoad(screen, 30);
    // The count, the slider and the collected marks are set separately. They agree because 42 lies
    // between the second step at 25 and the third at 50.
    screen.trophyCountText->SetText("42");
    screen.slider->SetValue(0.3f);
    RunFor(1);
    Picture("sub_menu_player_progression");
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressionPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
