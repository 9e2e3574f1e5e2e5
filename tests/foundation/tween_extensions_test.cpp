/*
 * Drives the tween, text label, rect layout and image helpers on one shared label through
 * simulated frames, and checks the values they reach and the moment their callbacks fire.
 * Callbacks append to one trace string, so a single comparison shows which ran and in what order.
 * The time scale is global state, so the fixture puts it back for whatever test runs next.
 */
#include "foundation/extensions/tween_extensions.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "foundation/extensions/image_extensions.h"
#include "foundation/extensions/rect_layout_extensions.h"
#include "foundation/extensions/text_label_extensions.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class TweenExtensionsTest : public EngineTest {
protected:
    ~TweenExtensionsTest() override { Time::SetScale(1); }

    Text& label = []() -> Text& {
        SceneObject& object = SceneObject::Create("label");
        object.Add<RectLayout>();
        return object.Add<Text>();
    }();
    std::string trace;
};

TEST_F(TweenExtensionsTest, CallsAtAPercentage) {
    Tween grow = TextLabelExtensions::TweenFontSize(label, 72, 1);
    // Due after 0.5 s, half of the 1 s tween. The two runs come to 0.6 s, which is only 0.3 s of
    // scaled time.
    TweenExtensions::OnPercent(this, grow, 0.5f, [this] { trace += "half"; });
    Time::SetScale(0.5f);
    RunFor(0.4);
    grow.Kill();
    RunFor(0.2);
    EXPECT_EQ(trace, "half") << "Real time, and apart from the tween";

    Time::SetScale(1);
    Sequence sequence = Sequence::Create(this);
    sequence.AppendInterval(1);
    // Due at 1.5 s: the 1 s interval plus a quarter of the 2 s tween. The checks at 1.4 s and 1.6
    // s stand on either side.
    TweenExtensions::AppendAtPercentage(sequence, TextLabelExtensions::TweenFontSize(label, 10, 2), 0.25f,
                                        [this] { trace += "quarter"; });
    RunFor(1.4);
    EXPECT_EQ(trace, "half");
    RunFor(0.2);
    EXPECT_EQ(trace, "halfquarter");
}

TEST_F(TweenExtensionsTest, SafeCallbacksReportInsteadOfThrowing) {
    Sequence sequence = Sequence::Create(this);
    TweenExtensions::SafeAppendCallback(sequence, [] { throw std::runtime_error("callback failed"); });
    TweenExtensions::SafeAppendCallback(sequence, [this] { trace += "went on"; });
    RunFrames(2);
    EXPECT_EQ(trace, "went on");
    ExpectError("callback failed");
}

TEST_F(TweenExtensionsTest, TextTweens) {
    TextLabelExtensions::TweenText(label, "añb", 0.3f);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        // Keeps a content only when it differs from the last, so the number of frames each one
        // lasts does not matter.
        if (shown.empty() || shown.back() != label.Content()) shown.push_back(label.Content());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "añ", "añb"})) << "Never half a character";

    label.style.outlineColor = Color::Black();
    TextLabelExtensions::TweenOutlineColor(label, Color::Hex(0xff0000), 1);
    RunFor(0.5);
    // A quadratic ease-out has covered 0.75 of the way at half time, so green has gone from 1 to
    // 0.25.
    EXPECT_NEAR(label.style.outlineColor.g, 0.25f, 0.05f) << "From white, whatever it was, eased out";

    TextLabelExtensions::SetFaceAlpha(label, 51);
    // 51 of 255 is 0.2.
    EXPECT_FLOAT_EQ(label.color.a, 0.2f);
    EXPECT_EQ(label.color.r, 1);
}

TEST_F(TweenExtensionsTest, PulsesAndInsets) {
    RunFor(2 - std::fmod(Time::PreciseNow(), 2));  // To a whole period of the 2 s pulse.
    // The waits add up, so alpha is read at 0, 1, 2 and 2.5 s; the last is halfway up, 0.2 + 0.8 /
    // 2.
    const std::pair<double, float> steps[] = {{0, 0.2f}, {1, 1}, {1, 0.2f}, {0.5, 0.6f}};
    for (const auto& [seconds, alpha] : steps) {
        RunFor(seconds);
        ImageExtensions::PulseAlpha(label, 2, 0.2f, 1);
        EXPECT_NEAR(label.color.a, alpha, 0.02f) << seconds;
    }

    RectLayout& rect = label.Object().Get<RectLayout>();
    rect.SetOffsets({5, 5}, {-5, -5});
    RectLayoutExtensions::DOSetTop(rect, 30, 1);
    RunFor(1.1);
    // A top inset of 30 is held as -30 in the upper offset.
    EXPECT_EQ(rect.OffsetMax(), Vec2(-5, -30));
    EXPECT_EQ(rect.OffsetMin(), Vec2(5, 5));
}

}  // namespace
}  // namespace rm
