/*
 * Loads the tooltip layer into a scene of its own and checks what each request leaves on screen:
 * which panel is visible, how far it has faded in, how many reward slots show and whether the
 * canvas is enabled. The fixture's constructor builds the scene, so a test can ask for a tooltip
 * at once, advance time, and then read the state back by object name. The fixture takes its base
 * as a parameter, so the behaviour tests and the picture tests share one setup.
 */
#include <gmock/gmock.h>

#include "content/main_menu/tooltip_layer.h"
#include "content/reveals_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "meta/talents/tier_checkpoint_talent_reward_ui.h"
#include "ui/tooltips/tooltip_controller.h"
#include "ui/tooltips/tooltip_data.h"

namespace rm {
namespace {

// The first test runs half of this, then the whole of it, and expects alpha to be exactly 1 after
// those 0.3 seconds. A panel that fades for longer than that fails there.
constexpr double fadeSeconds = 0.2;
/// Where a caller points: the middle of the screen, as a talent checkpoint might be.
constexpr Vec3 pointedAt{540, 900, 0};

// Two items and one currency, all guaranteed, so three slots. The first item's least amount, 3, is
// what the quantity label "x3" is checked against.
RewardTooltipData TwoItemsAndCoins() {
    RewardTooltipData data;
    data.reward.guaranteed.items.Add("blueprint_gloves", {.min = 3, .max = 3});
    data.reward.guaranteed.items.Add("gloves_mittens_t1", {.min = 1, .max = 1});
    data.reward.guaranteed.virtualCurrencies.Add("SC", {.min = 150, .max = 300});
    return data;
}

TalentTooltipData Checkpoint() {
    TalentTooltipData data;
    data.title = "Thick skin";
    data.description = "+10% health for every run";
    return data;
}

// Names inherited from Layers are reached through this->, because the compiler does not look up
// plain names in a base that depends on a template parameter.
template <class Layers>
class TooltipFixture : public Layers {
protected:
    TooltipFixture() {
        this->LoadScene(
            [this](SceneBuilder& scene) {
                const Builder root = scene.Root("tooltip_ui").Size({1, 1});
                root.template Add<Canvas>();
                BuildTooltipLayer(root.Box("tooltips"));
                this->roots.insert(this->roots.begin(), root.Object());
            },
            "Tooltips");
    }
    // This body runs before the base's destructor, so the two frames after the unload still run
    // with the base's setup in place.
    ~TooltipFixture() override {
        Scenes::Unload("Tooltips");
        this->RunFrames(2);
    }

    // The instance is dereferenced without a check, so call this only while the layer's scene is
    // loaded.
    static TooltipController& Controller() { return *TooltipController::Instance(); }
    float Alpha(const std::string& panel) const { return this->Find(panel).template Get<CanvasGroup>().alpha; }
    bool CanvasOn() const { return this->Find("tooltips").template Get<Canvas>().IsEnabled(); }
    // Looks at slot_0 to slot_4 and adds one for each that shows. It tells how many show, not
    // which ones.
    int SlotsShown() const {
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += this->Showing("reward_tooltip/slots/slot_" + std::to_string(i));
        return shown;
    }
};

using TooltipTest = TooltipFixture<RevealsTest>;

TEST_F(TooltipTest, ARewardShowsOneSlotForEachThingItSurelyGivesAndFadesIn) {
    EXPECT_FALSE(CanvasOn()) << "idle from the start";
    const RewardTooltipData reward = TwoItemsAndCoins();
    Controller().Show(pointedAt, &reward);
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(SlotsShown(), 3);
    EXPECT_EQ(Find("reward_tooltip").Position(), pointedAt);
    // Half the fade has passed. The bounds are strict but name no exact value, so the shape of the
    // fade curve is free to change.
    RunFor(fadeSeconds / 2);
    EXPECT_GT(Alpha("reward_tooltip"), 0);
    EXPECT_LT(Alpha("reward_tooltip"), 1);
    RunFor(fadeSeconds);
    EXPECT_FLOAT_EQ(Alpha("reward_tooltip"), 1);
    EXPECT_EQ(Find("reward_tooltip/slots/slot_0/qty").Get<Text>().Content(), "x3") << "the least the reward gives";

    RewardTooltipData one;
    one.reward.guaranteed.virtualCurrencies.Add("HC", {.min = 20, .max = 20});
    // There is no hide between the two requests, so the count can only drop from 3 to 1 if showing
    // a reward also turns off the slots it does not use.
    Controller().Show(pointedAt, &one);
    EXPECT_EQ(SlotsShown(), 1) << "the slots of the last reward are hidden again";
}

TEST_F(TooltipTest, ShowingAnotherKindHidesTheFirstAtOnce) {
    const TalentTooltipData talent = Checkpoint();
    Controller().Show(pointedAt, &talent);
    RunFor(fadeSeconds * 2);
    EXPECT_EQ(Find("talent_tooltip/heading").Get<Text>().Content(), "Thick skin");
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 1);

    const RewardTooltipData reward = TwoItemsAndCoins();
    Controller().Show(pointedAt, &reward);
    // No frame runs between the request and this check, so the old panel has to be cleared inside
    // Show and not by a fade out.
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 0);
    // Checked apart from alpha, since the two are separate settings: a panel could be invisible
    // and still catch taps.
    EXPECT_FALSE(Find("talent_tooltip").Get<CanvasGroup>().blocksRaycasts);
    RunFor(fadeSeconds * 2);
    EXPECT_FLOAT_EQ(Alpha("reward_tooltip"), 1);
}

TEST_F(TooltipTest, HidingDuringTheFadeClearsThePanelAtOnce) {
    const TalentTooltipData talent = Checkpoint();
    Controller().Show(pointedAt, &talent);
    RunFor(fadeSeconds / 2);
    Controller().HideTooltip();
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 0);
    EXPECT_FALSE(CanvasOn());
    // Only 0.1 seconds of the fade were left when the tooltip was hidden. Running 0.2 more would
    // bring alpha up to 1 if the fade were still going.
    RunFor(fadeSeconds);
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 0) << "the fade does not go on";
}

// Show enables the canvas whatever record it is given, even null, while both panels stay at alpha
// 0. HideTooltip is still needed to turn the canvas off.
TEST_F(TooltipTest, ARecordOfNoKnownKindShowsNothing) {
    Controller().Show(pointedAt, nullptr);
    EXPECT_TRUE(CanvasOn());
    RunFor(fadeSeconds * 2);
    EXPECT_FLOAT_EQ(Alpha("reward_tooltip"), 0);
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 0);
    Controller().HideTooltip();
    EXPECT_FALSE(CanvasOn());
}

TEST_F(TooltipTest, ATapAnywhereElseHidesTheTooltip) {
    const TalentTooltipData talent = Checkpoint();
    Controller().Show(pointedAt, &talent);
    RunFor(fadeSeconds * 2);
    // The pointer takes window coordinates, so the canvas point is converted first. It lies near
    // an edge, well away from pointedAt.
    const Vec2 corner = Screen::CanvasToWindow({60, 200});
    Pointer::Down(1, corner);
    Pointer::Up(1, corner);
    RunFrames();
    EXPECT_FALSE(CanvasOn());
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 0);
}

TEST_F(TooltipTest, ATalentCheckpointAndAStageChestAskForTheirTooltipsHere) {
    TalentData talent("deep pockets");
    talent.title = {"Talents", "tal_deep_pockets"};
    talent.description = {"Talents", "tal_deep_pockets_desc"};
    // The request goes through the checkpoint's event and not through the controller, so this also
    // proves that the layer listens to it. The title and description are pairs of table and key,
    // which is why the expected texts are the localised ones.
    TierCheckpointTalentRewardUI::OnRequestTooltip.Raise(pointedAt, &talent);
    RunFor(fadeSeconds * 2);
    EXPECT_EQ(Find("talent_tooltip/heading").Get<Text>().Content(), "Deep Pockets");
    EXPECT_EQ(Find("talent_tooltip/details").Get<Text>().Content(), "Chests on the road hold 10% more coins.");
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 1);

    ShowRewardTooltip(pointedAt, TwoItemsAndCoins().reward);
    EXPECT_FLOAT_EQ(Alpha("talent_tooltip"), 0);
    EXPECT_EQ(SlotsShown(), 3);
}

// Six items against the five slots that SlotsShown counts. Show has to throw and not quietly leave
// out the sixth.
TEST_F(TooltipTest, ARewardLargerThanThePanelIsAMistakeInTheData) {
    RewardTooltipData large;
    for (const char* id : {"blueprint_gloves", "blueprint_gun", "blueprint_vest", "blueprint_helmet", "blueprint_scope",
                           "blueprint_backpack"}) {
        large.reward.guaranteed.items.Add(id, {.min = 1, .max = 1});
    }
    EXPECT_THROW(Controller().Show(pointedAt, &large), std::length_error);
}

class TooltipPictureTest : public TooltipFixture<RevealsPictureTest> {};

TEST_P(TooltipPictureTest, EachTooltip) {
    const RewardTooltipData reward = TwoItemsAndCoins();
    Controller().Show(pointedAt, &reward);
    // Five times fadeSeconds, so the picture is taken of a fully shown panel.
    RunFor(1);
    Picture("tooltip_reward");
    const TalentTooltipData talent = Checkpoint();
    Controller().Show(pointedAt, &talent);
    RunFor(1);
    Picture("tooltip_talent");
}

// Runs the test once with each value, so both tooltips are pictured twice.
INSTANTIATE_TEST_SUITE_P(Screens, TooltipPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
