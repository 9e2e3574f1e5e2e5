/*
 * Exercises the UI effects that size text, pulse colours and report size changes. Components are
 * added to an inactive box, configured, and only then woken, because several of them read their
 * surroundings on waking. After that the tests either advance time or resize a rectangle and read
 * the result from the text, image or observer. The pulse and ping-pong helpers are static and are
 * called directly, without a component.
 */
#include "canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "foundation/effects/proportional_text_scaler.h"
#include "foundation/effects/pulse_text_color.h"
#include "foundation/effects/rect_layout_dimension_change_observer.h"
#include "foundation/effects/ui_utils.h"

namespace rm {
namespace {

constexpr float tolerance = 0.02f;
constexpr Color ink = Color::Hex(0x221c35);
constexpr Color gold = Color::Hex(0xffc53d);

// Compares each channel on its own with an absolute margin, since a frame seldom lands exactly on
// the moment a colour is computed for.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class TextEffectsTest : public CanvasTest {
protected:
    /// A box that wakes only when `Wake` is called, so that its components are set up first, as a template's are.
    Builder Sleeping(const std::string& name) const {
        const Builder box = Ui().Box(name);
        box.Object().SetActive(false);
        return box;
    }
    static void Wake(Builder box) { box.Object().SetActive(true); }
};

TEST_F(TextEffectsTest, TheFontFollowsTheShorterSideOfItsRectangle) {
    const Builder plate = Ui().Box("plate").Size({300, 120});
    const Builder label = plate.Box("label").Stretch();
    // Kept inactive until the scaler has its parent rectangle, because the first font size is
    // worked out on waking.
    label.Object().SetActive(false);
    Text& text = label.Add<Text>();
    auto& scaler = label.Add<ProportionalTextScaler>();
    scaler.parentRectLayout = plate.Layout();
    Wake(label);
    EXPECT_FLOAT_EQ(text.style.fontSize, 12) << "its own label, sized as it wakes: 120 / 10";

    // The shorter side is now 400, and 400 / 5 = 80. The explicit update applies the changed
    // ratio.
    plate.Layout().SetSize({600, 400});
    scaler.widthToFontRatio = 5;
    scaler.UpdateFontSize();
    EXPECT_FLOAT_EQ(text.style.fontSize, 80);
}

TEST_F(TextEffectsTest, APulseReachesItsTargetAfterItsDurationAndComesBackAfterTwice) {
    const Builder box = Sleeping("label");
    Text& text = box.Add<Text>();
    // Must be set before waking: the pulse takes the label's colour at that moment as the one to
    // return to.
    text.color = ink;
    auto& pulse = box.Add<PulseTextColor>();
    pulse.targetColor = gold;
    pulse.duration = 0.5f;
    Wake(box);
    EXPECT_EQ(pulse.defaultColor, ink) << "the label's own colour is where it starts";

    // With a duration of 0.5 the pulse is halfway at 0.25 s, at gold at 0.5 s and back at ink at 1
    // s.
    RunFor(0.25);
    ExpectColorNear(text.color, ink + (gold - ink) * 0.5f);
    RunFor(0.25);
    ExpectColorNear(text.color, gold);
    RunFor(0.5);
    ExpectColorNear(text.color, ink);

    // Leaves the label partway through the next rise, so the reset has a colour to undo. It must
    // restore ink exactly, hence the comparison without tolerance.
    RunFor(0.3);
    pulse.ResetToDefaultColor();
    EXPECT_EQ(text.color, ink);
}

TEST_F(TextEffectsTest, OnlyARealChangeOfSizeIsReported) {
    const Builder box = Sleeping("watched").Size({100, 50});
    auto& observer = box.Add<RectLayoutDimensionChangeObserver>();
    std::vector<Vec2> reported;
    // Subscribed before waking, so a report made by waking itself would spoil the count of 1
    // expected after the first step.
    observer.OnRectLayoutDimensionChange.Add(this,
                                             [&reported](Ref<RectLayout> rect) { reported.push_back(rect->Size()); });
    Wake(box);
    ASSERT_EQ(observer.rt.Get(), &box.Layout()) << "it watches its own rectangle";

    struct Step {
        Vec2 size;
        std::size_t reports;
    };
    // A shift of 0.005 or 0.009 is ignored, on either axis. The step to 100.02 counts: it is 0.02
    // away from the last reported width of 100.
    for (const Step& step : {Step{{100, 60}, 1}, Step{{100.005f, 60}, 1}, Step{{100.02f, 60}, 2},
                             Step{{100.02f, 60.009f}, 2}, Step{{100.02f, 61}, 3}}) {
        box.Layout().SetSize(step.size);
        EXPECT_EQ(reported.size(), step.reports) << step.size.x << " x " << step.size.y;
    }
    EXPECT_FLOAT_EQ(reported.front().y, 60) << "the first change always counts";
}

TEST_F(TextEffectsTest, PulsedAlphaStaysAtOrAboveItsFloorAndTheColourIsLeftAlone) {
    Image& image = Ui().Box("glow").Add<Image>();
    image.color = gold.WithAlpha(0.9f);
    SpriteRenderer& sprite = SceneObject::Create("marker").Add<SpriteRenderer>();
    // The extremes start at the opposite ends of the range, so the first sample replaces them.
    float lowest = 1;
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        UI_Utils::PulseImageAlpha(image, 2, 0.3f);
        UI_Utils::PulseWorldSpriteAlpha(sprite, 2, 0.3f);
        // Both helpers get the same speed and floor in the same frame, so the two alphas must be
        // identical and not just close.
        EXPECT_EQ(image.color.a, sprite.color.a);
        lowest = std::min(lowest, image.color.a);
        highest = std::max(highest, image.color.a);
        RunFrames();
    }
    EXPECT_FLOAT_EQ(lowest, 0.3f);
    EXPECT_NEAR(highest, 1, 0.05f) << "four rises in two seconds, each sampled within a frame of its top";
    // Alpha is set to 1 before comparing, which leaves only red, green and blue to differ from
    // gold.
    EXPECT_EQ(image.color.WithAlpha(1), gold);
}

TEST(UiUtilsTest, PingPongRisesOverOneUnitAndFallsOverTheNext) {
    // The wave repeats every 2 units: 3.75 falls at 1.75 in its cycle, and 2 - 1.75 = 0.25.
    for (const auto& [t, expected] :
         std::vector<std::pair<float, float>>{{0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 0.5f}, {2, 0}, {3.75f, 0.25f}}) {
        EXPECT_NEAR(UI_Utils::PingPong(t), expected, 1e-5f) << t;
    }
}

}  // namespace
}  // namespace rm
