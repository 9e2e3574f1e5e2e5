/*
 * Builds a screen with a gold target button, a second button and the highlighter over both, then
 * checks the cover's geometry, the routing of taps and the effect of pauses. Each case starts a
 * highlight from the shared configuration, runs frames so that layout and visibility catch up, and
 * then reads the highlighter's parts. The action executor, the interaction callback and the
 * pointer's interface input are static state, so the fixture sets or resets them around every
 * case. The whole suite runs once for each screen height given at the end.
 */
#include "content/tutorials/highlighter.h"

#include <filesystem>
#include <string>

#include "content/kit/kit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/scene/rect_layout.h"
#include "engine/texts/localization.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_button.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/tutorials/highlight_item_ui.h"

namespace rm {
namespace {

using Executor = SequentialActionExecutor;
using HighlightType = HighlightItemUI::HighlightItemType;

// Canvas units, in which all the expected offsets below are computed; the display itself gets half
// as many pixels.
constexpr int screenWidth = 1080;
constexpr Vec2 targetOffset{200, 300};
constexpr Vec2 targetSize{300, 120};

// Ends without completing its action: the executor counts it as running until ManualComplete is
// called with the id it was started under, which lets a case decide how long a pop-up lasts.
Routine HoldTheQueue() {
    co_yield Executor::CompletionType::MANUAL_COMPLETION;
}

/// A screen with one button off its centre and the tutorial overlay above it, drawn at half a phone's size.
class HighlighterTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // The executor is reset before the scene is built, so that no action left by an earlier test
    // can hide the highlighter. The parameter is the canvas height, so 1920 gives a display of 540
    // by 960 pixels.
    HighlighterTest() : display(screenWidth / 2, GetParam() / 2) {
        Executor::ResetState();
        Localization::Load();
        LoadScene([this](SceneBuilder& scene) {
            const Builder root = scene.Root("ui").Size({1, 1});
            root.Add<Canvas>();
            root.Add<EventSystemSingleton>();
            kit::Panel(root.Box("page").Stretch(), kit::PanelStyle::Dark);
            button = &kit::ChoiceButton(root.Box("target").Place(Anchor::Center, targetOffset).Size(targetSize),
                                        kit::Tone::Gold, "Buy");
            kit::ChoiceButton(root.Box("elsewhere").Place(Anchor::Center, {-300, -500}).Size(targetSize),
                              kit::Tone::Blue, "Elsewhere");
            highlighter = &BuildHighlighter(root.Box("highlighter"));
        });
        HighlightItemUI::OnInteractedWithHighlightedItem = [this] { ++interactions; };
    }
    // The callback captures this fixture, so it must be cleared before the fixture is gone. The
    // other two calls undo what a case may have left in static state for the next test.
    ~HighlighterTest() override {
        HighlightItemUI::OnInteractedWithHighlightedItem = nullptr;
        Executor::ResetState();
        Pointer::SetInterfaceInput(true);
    }

    // Four different paddings, so that a mix-up of two sides shows in the offsets. It reads the
    // button, so the scene must be loaded first.
    HighlightItemUI::HighlighterConfig Config() const {
        return {.targetObject = &button->Object(),
                .type = HighlightType::CUSTOM_BUTTON,
                .coverColor = Color::Hex(0x221c35).WithAlpha(0.62f),
                .coverPaddingLeft = 10,
                .coverPaddingRight = 20,
                .coverPaddingTop = 30,
                .coverPaddingDown = 40};
    }

    // The offset counts from the centre of the object's rectangle, whatever its pivot. Press and
    // release come in the same frame, and the frames run afterwards let the interface handle them.
    void TapAt(const SceneObject& object, Vec2 local = {0, 0}) {
        const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center() + local);
        Pointer::Down(1, point);
        Pointer::Up(1, point);
        RunFrames();
    }

    bool Shown() const { return highlighter->tutorialCanvas->IsEnabled(); }

    // The height is part of the file name, as in tutorial_highlight_1920.png, so the runs at
    // different heights do not overwrite each other.
    void Picture(const std::string& name) const {
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        display.SavePicture(folder / (name + "_" + std::to_string(GetParam()) + ".png"));
    }

    // Declared first because the display has to exist before the constructor's body loads the
    // scene, and it is destroyed after the other members.
    OffscreenDisplay display;
    Ref<CustomButton> button;
    Ref<HighlightItemUI> highlighter;
    int interactions = 0;
};

TEST_P(HighlighterTest, TheCoverLeavesAHoleAroundTheTargetWithItsPaddings) {
    highlighter->Highlight(Config());
    RunFrames(2);
    Picture("tutorial_highlight");
    const float halfW = screenWidth / 2.0f;
    const float halfH = static_cast<float>(GetParam()) / 2;
    const float w = targetSize.x;
    const float h = targetSize.y;
    const Vec2 p = targetOffset;
    const RectLayout& left = highlighter->coverLeft->Object().Layout();
    const RectLayout& right = highlighter->coverRight->Object().Layout();
    const RectLayout& up = highlighter->coverUp->Object().Layout();
    const RectLayout& down = highlighter->coverDown->Object().Layout();
    // The target's centre is 540 + 200 = 740 from the screen's left, so the hole starts at 740 -
    // 150 - 10 = 580. The left band therefore ends 1080 - 580 = 500 short of the right side, and
    // the right band begins at 740 + 150 + 20 = 910. At height 1920 the upper band begins at 1350
    // and the lower one ends 760 below the top.
    EXPECT_NEAR(-left.OffsetMax().x, 10 + w / 2 + halfW - p.x, 0.5f);
    EXPECT_NEAR(right.OffsetMin().x, 20 + w / 2 + halfW + p.x, 0.5f);
    EXPECT_NEAR(up.OffsetMin().y, 30 + h / 2 + halfH + p.y, 0.5f);
    EXPECT_NEAR(-down.OffsetMax().y, 40 + h / 2 + halfH - p.y, 0.5f);
    // The upper and lower bands are as wide as the hole, 300 + 10 + 20 = 330. Unequal paddings
    // shift their middle from 200 to 205, halfway between the hole's sides.
    for (const RectLayout* band : {&up, &down}) {
        EXPECT_NEAR(band->Size().x, w + 10 + 20, 0.5f);
        EXPECT_NEAR((band->OffsetMin().x + band->OffsetMax().x) / 2, p.x - (10 - 20) / 2.0f, 0.5f);
    }

    // The point lies 200 below the target's centre. The hole reaches 60 + 40 = 100 below it, so
    // the point falls on the lower band.
    const Ref<Graphic> beside = CanvasRaycast::Topmost(
        CanvasPoints::LocalToWindow(button->Object(), button->Object().Layout().LocalRect().Center() - Vec2(0, 200)));
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->Object().name, "cover_down") << "the cover takes the taps that miss the target";
    TapAt(button->Object());
    EXPECT_EQ(interactions, 1) << "the press on the target reached the step";
    TapAt(button->Object());
    EXPECT_EQ(interactions, 1) << "one press is reported once";
}

// Pausing comes before the highlight here, so the request has to be remembered and carried out on
// Resume.
TEST_P(HighlighterTest, AHighlightBegunWhilePausedShowsWhole) {
    highlighter->Pause();
    highlighter->Highlight(Config());
    RunFrames(2);
    highlighter->Resume();
    RunFrames(2);
    Picture("tutorial_highlight_resumed");
    EXPECT_TRUE(Shown()) << "the highlight begun during an entry pop-up shows once it is over";
    EXPECT_TRUE(highlighter->coverLeft->Object().IsActiveInHierarchy());
}

// The highlight survives the pop-up: it stays current while its canvas is off, and the canvas
// returns without a second call to Highlight.
TEST_P(HighlighterTest, EntryPopUpsHideTheHighlightUntilTheirActionEnds) {
    highlighter->Highlight(Config());
    RunFrames();
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(Executor::TryExecute(HoldTheQueue(), 150, "daily_login_popup"));
    RunFor(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(highlighter->IsHighlighting());
    EXPECT_FALSE(highlighter->ShownTarget()) << "no hand to follow while the pop-up is up";
    Executor::ManualComplete("daily_login_popup");
    RunFrames();
    EXPECT_TRUE(Shown());

    // Same pop-up again, but the highlight is stopped while hidden. Completing the action must
    // then not bring the canvas back.
    ASSERT_TRUE(Executor::TryExecute(HoldTheQueue(), 150, "daily_login_popup"));
    RunFor(0.3);
    highlighter->Stop();
    Executor::ManualComplete("daily_login_popup");
    RunFrames();
    EXPECT_FALSE(Shown()) << "a highlight ended meanwhile stays hidden";
}

// The target has a CustomButton, so CUSTOM_BUTTON is accepted and BUTTON refused. RECT_TRANSFORM
// asks for no button, but a null target is refused even then.
TEST_P(HighlighterTest, ATargetWithoutTheButtonItsTypeWatchesCannotBeHighlighted) {
    HighlightItemUI::HighlighterConfig config = Config();
    EXPECT_TRUE(HighlightItemUI::CanHighlight(config));
    config.type = HighlightType::BUTTON;
    EXPECT_FALSE(HighlightItemUI::CanHighlight(config)) << "it carries a custom button only";
    config.type = HighlightType::RECT_TRANSFORM;
    EXPECT_TRUE(HighlightItemUI::CanHighlight(config));
    config.targetObject = nullptr;
    EXPECT_FALSE(HighlightItemUI::CanHighlight(config));

    // An inactive target is reported, and framed all the same.
    button->Object().SetActive(false);
    highlighter->Highlight(Config());
    ExpectError("Highlighter is animating to an invalid object. target");
    EXPECT_TRUE(highlighter->IsHighlighting());
}

INSTANTIATE_TEST_SUITE_P(Screens, HighlighterTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
