/*
 * Drives buttons, sliders, scroll views and text inputs with simulated input and checks their
 * values, events and looks. Most tests go through Pointer and Keyboard, while the last hands
 * device events to App, one layer further out. Results are mostly checked after RunFrames, so that
 * the controls have had a frame to respond. Scrolling tests build on ScrollViewTest, whose content
 * can travel 800 units, and NestedList shows how one scroll view passes a drag on to another.
 */
#include "canvas_fixture.h"
#include "engine/app/app.h"
#include "engine/app/device_input.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_input.h"
#include "engine/input/keyboard.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"

namespace rm {
namespace {

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AButtonClicksAndTintsWhilePressedOrSwitchedOff) {
    const Builder box = Square(Ui(), "button", {540, 960}, 200);
    box.Get<Image>().color = Color::Bytes(100, 200, 0);
    auto& button = box.Add<Button>();
    int clicks = 0;
    button.onClick.Add(this, [&] { ++clicks; });

    Pointer::Down(1, At({540, 960}));
    RunFrames();
    // The tint multiplies the image's own colour, so that colour comes back unchanged after the
    // release.
    EXPECT_EQ(box.Get<Image>().color, Color::Bytes(100, 200, 0) * button.pressedTint);
    Pointer::Up(1, At({540, 960}));
    RunFrames();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Get<Image>().color, Color::Bytes(100, 200, 0));

    // The group sits on the canvas object, above the button, so the setting has to reach the
    // button through its ancestors.
    auto& group = Ui().Add<CanvasGroup>();
    group.interactable = false;
    RunFrames();
    EXPECT_EQ(box.Get<Image>().color, Color::Bytes(100, 200, 0) * button.disabledTint);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "A group that is not interactable switches it off";
}

TEST_F(ControlsTest, AFingerThatSlidesOffTheButtonCancelsTheClick) {
    const Builder box = Square(Ui(), "button", {540, 960}, 200);
    auto& button = box.Add<Button>();
    int clicks = 0;
    button.onClick.Add(this, [&] { ++clicks; });
    Pointer::Down(1, At({540, 960}));
    // The button ends at y 1060, so the finger is well off it, though still down.
    Pointer::Move(1, At({540, 1200}));
    RunFrames();
    EXPECT_EQ(box.Get<Image>().color, Color::White()) << "Shown at rest while the finger is off it";
    Pointer::Up(1, At({540, 1200}));
    RunFrames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAlongItsRectangle) {
    const Builder track = Square(Ui(), "track", {540, 960}, 400);
    auto& slider = track.Add<Slider>();
    // The fill is a stretched child whose anchors the slider moves to show its value.
    slider.fill = track.Box("fill").Stretch().Layout();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add(this, [&](float value) { values.push_back(value); });

    Pointer::Down(1, At({440, 960}));  // A quarter along.
    // The track runs from x 340 to 740, so 440 is 0.25 of the way, or 2.5 out of 10. 632 is 0.73
    // of the way, and 7.3 rounds to 7.
    Pointer::Move(1, At({632, 960}));
    Pointer::Up(1, At({632, 960}));
    RunFrames();
    // Lifting the finger where it last was reports no third value.
    EXPECT_THAT(values, testing::ElementsAre(2, 7)) << "2.5 rounds to the even neighbour";
    EXPECT_FLOAT_EQ(slider.fill->AnchorMax().x, 0.7f);

    slider.direction = Slider::Direction::TopToBottom;
    // 20 is clamped to the maximum of 10, and as the name of the call says, listeners hear
    // nothing: the list of values keeps its two entries.
    slider.SetValueWithoutNotify(20);
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(slider.fill->AnchorMin(), Vec2(0, 0)) << "Full, from the top down";
    EXPECT_EQ(values.size(), 2u);
}

/// A list that scrolls one way inside a scroll view that scrolls the other, handing drags across its axis outwards.
class NestedList final : public ScrollView {
public:
    // Must be set before the first press, since OnInitializePotentialDrag uses it without
    // checking.
    Ref<ScrollView> outer;

    void OnInitializePotentialDrag(const PointerEvent& event) override {
        // Both views are prepared, because at this point it is not yet known which of them the
        // drag will move.
        outer->OnInitializePotentialDrag(event);
        ScrollView::OnInitializePotentialDrag(event);
    }
    void OnBeginDrag(const PointerEvent& event) override {
        // Measured from where the finger went down, as absolute distances, so direction along an
        // axis does not matter.
        const Vec2 moved = glm::abs(event.position - event.pressPosition);
        // For a list that scrolls sideways only, a move of (5, 30) goes to the outer view and (30,
        // 5) stays with the list. Equal distances stay with the list, and so does every drag if it
        // scrolls both ways.
        routed = (!vertical && moved.y > moved.x) || (!horizontal && moved.x > moved.y);
        if (routed) {
            outer->OnBeginDrag(event);
        } else {
            ScrollView::OnBeginDrag(event);
        }
    }
    void OnDrag(const PointerEvent& event) override {
        if (routed) {
            outer->OnDrag(event);
        } else {
            ScrollView::OnDrag(event);
        }
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (routed) {
            outer->OnEndDrag(event);
        } else {
            ScrollView::OnEndDrag(event);
        }
        // Cleared only after the end has been passed on; done earlier, the end would go to the
        // list while the outer view still waited for it.
        routed = false;
    }

private:
    bool routed = false;
};

class ScrollViewTest : public ControlsTest {
protected:
    /// A 400 unit square view over a column three times as tall, its top at the view's top.
    ScrollView& BuildView() const {
        const Builder box = Ui().Box("view").Size({400, 400});
        // Taps land on graphics, so the view needs an image to be found under the finger.
        box.Add<Image>();
        auto& built = box.Add<ScrollView>();
        // Pivot and anchors are all at the top, so the content's position is 0 with its top
        // showing and grows as it moves up, to 1200 - 400 = 800 at the bottom.
        built.content = box.Box("content").Pivot(Anchor::Top).Span(Anchor::Top, Anchor::Top).Size({400, 1200}).Layout();
        return built;
    }

    float ContentY() const { return view.content->AnchoredPosition().y; }
    /// One move a frame, so that the view can measure the finger's speed.
    void SlowDrag(Vec2 from, Vec2 step, int moves, bool lift = true) {
        Pointer::Down(1, At(from));
        RunFrames();
        for (int i = 1; i <= moves; ++i) {
            Pointer::Move(1, At(from + step * float(i)));
            RunFrames();
        }
        if (!lift) return;
        // Lifts at the last point reached, so the release adds no movement of its own.
        Pointer::Up(1, At(from + step * float(moves)));
        RunFrames();
    }

    // Built as a member initialiser, which works because the base class constructor has already
    // made the canvas.
    ScrollView& view = BuildView();
};

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsDown) {
    view.horizontal = false;
    SlowDrag({540, 960}, {0, 30}, 4);
    const float released = ContentY();
    EXPECT_GT(released, 90) << "The finger's 120 units, less the threshold's first step";
    const float speed = view.Velocity().y;
    ASSERT_GT(speed, 100);

    RunFrames(60);
    // The rate is the share of the speed that is left after a second, and 60 frames make up that
    // second.
    EXPECT_NEAR(view.Velocity().y, speed * view.decelerationRate, speed * 0.01f) << "After one second";
    // The content has to keep gliding after the release, and the next check holds it within its
    // range of 800.
    EXPECT_GT(ContentY(), released + speed * 0.3f);
    EXPECT_LE(ContentY(), 800);
    EXPECT_FLOAT_EQ(view.Velocity().x, 0);
}

TEST_F(ScrollViewTest, DraggedPastTheEdgeItStretchesThenSpringsBack) {
    // Four moves of 25 make 100 units, of which the first goes to the drag threshold, leaving 75
    // past the edge.
    SlowDrag({540, 960}, {0, -25}, 4, false);
    // 75 * 0.55 / 400 is about 0.103, and 1 - 1 / 1.103 is about 0.0935, which times 400 gives
    // about 37.4. However far the finger goes, the result stays below the view's 400.
    const float rubber = 400 * (1 - 1 / (75 * 0.55f / 400 + 1));
    EXPECT_NEAR(ContentY(), -rubber, 0.01f) << "75 units past the top show as 37";
    Pointer::Up(1, At({540, 860}));

    RunFor(0.5);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    RunFor(2.5);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // The spring has to come to a full stop, not merely slow down, so the speed is compared
    // exactly.
    EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, TheNormalisedPositionAndTheWheelMoveTheContent) {
    std::vector<Vec2> reported;
    view.onValueChanged.Add(this, [&](Vec2 position) { reported.push_back(position); });
    view.movement = ScrollView::Movement::Clamped;
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1) << "The top shows";

    view.SetVerticalNormalizedPosition(0.25f);
    // 1 is the top and 0 the bottom, so 0.25 means three quarters of the 800 units have been
    // scrolled: 600.
    EXPECT_FLOAT_EQ(ContentY(), 600);
    RunFrames();
    // Setting the position is reported once, after the frame has run.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.25f);

    // Wheel takes no position, so the pointer is first moved over the view that should scroll.
    Pointer::Move(0, At({540, 960}));
    Pointer::Wheel({0, -1});  // Towards the player: further down the list.
    RunFrames();
    EXPECT_FLOAT_EQ(ContentY(), 600 + view.scrollSensitivity);
    for (int i = 0; i < 10; ++i) Pointer::Wheel({0, -1});
    RunFrames();
    EXPECT_FLOAT_EQ(ContentY(), 800) << "Clamped at the bottom";
    EXPECT_EQ(view.VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ADragAcrossANestedListsAxisMovesTheOuterView) {
    view.horizontal = false;
    // The list fills the upper half of the view, from y 960 to 1160, so the drag below starts in
    // its middle at 1060.
    const Builder listBox = Builder(view.content->Object()).Box("list").Size({400, 200}).Pin(Anchor::Top);
    listBox.Add<Image>();
    auto& list = listBox.Add<NestedList>();
    list.vertical = false;
    list.outer = view;
    // The row is 1200 wide in a list of 400, which gives the list 800 units of its own to scroll.
    list.content = listBox.Box("row").Pivot(Anchor::Left).Span(Anchor::Left, Anchor::Left).Size({1200, 200}).Layout();

    SlowDrag({540, 1060}, {0, 30}, 4);
    EXPECT_GT(ContentY(), 80) << "A drag up the list scrolls the page";
    EXPECT_EQ(list.content->AnchoredPosition().x, 0);

    // Ends the glide left over from the first drag; otherwise the page would still be moving while
    // the second drag is measured against pageY.
    view.StopMovement();
    const float pageY = ContentY();
    RunFrames();
    // The list has moved with the page, so its place is looked up again, and turned back into
    // canvas units because SlowDrag takes those.
    const Vec2 onList = Screen::WindowToCanvas(CanvasPoints::LocalToWindow(listBox.Object(), Vec2(0)));
    SlowDrag(onList, {-30, 0}, 4);
    EXPECT_LT(list.content->AnchoredPosition().x, -80) << "A drag along the list scrolls the list";
    EXPECT_NEAR(ContentY(), pageY, 1);
}

TEST_F(ControlsTest, ATextInputTakesTypingWhileFocused) {
    const Builder field = Square(Ui(), "field", {540, 960}, 200);
    auto& input = field.Add<TextInput>();
    auto& label = field.Box("label").Add<Text>();
    input.text = label;
    input.placeholder = field.Box("placeholder");
    input.characterLimit = 6;
    std::vector<std::string> ended;
    input.onEndEdit.Add(this, [&](const std::string& value) { ended.push_back(value); });

    // Typed before the field has focus, so none of it may show up in the value.
    Keyboard::Type("lost");
    RunFrames();
    Tap({540, 960});
    EXPECT_TRUE(input.IsFocused());
    EXPECT_FALSE(input.placeholder->IsActiveSelf());
    // The line break is dropped, which leaves five characters. Of "long tail" only the first
    // letter fits the limit of six, and Backspace takes it off again.
    Keyboard::Type("h\u00e9\nl<b");
    Keyboard::Type("long tail");
    Keyboard::Press(Key::Backspace);
    RunFrames();
    EXPECT_EQ(input.Value(), "h\u00e9l<b") << "Nothing typed unfocused, no line break, six characters less one";
    // The label shows the "<" as a full-width sign, so typed text cannot start a markup tag, while
    // the value keeps the character as typed.
    EXPECT_EQ(label.Content(), "h\u00e9l\uFF1Cb|") << "No tag can be typed; the caret shows";
    // After one blink interval the caret is hidden and the text itself is unchanged.
    RunFor(TextInput::caretBlinkSeconds);
    EXPECT_EQ(label.Content(), "h\u00e9l\uFF1Cb");

    Keyboard::Press(Key::Enter);
    RunFrames();
    EXPECT_FALSE(input.IsFocused());
    Tap({540, 960});
    // This point lies outside the field, which spans x from 440 to 640. Pressing there ends the
    // edit and reports the value, even though nothing was typed this time.
    Tap({100, 100});
    EXPECT_THAT(ended, testing::ElementsAre("h\u00e9l<b", "h\u00e9l<b")) << "Enter, then a press elsewhere";
}

TEST_F(ControlsTest, TheDevicesTypingAndKeysEditAFocusedTextInput) {
    const Builder field = Square(Ui(), "field", {540, 960}, 200);
    auto& input = field.Add<TextInput>();
    std::vector<std::string> ended;
    input.onEndEdit.Add(this, [&](const std::string& value) { ended.push_back(value); });
    int heard = 0;
    // Counts key presses alone; pointer events and typed text add 0.
    DeviceInput::OnEvent.Add(this,
                             [&](const DeviceEvent& event) { heard += event.kind == DeviceEvent::Kind::KeyPress; });
    using Kind = DeviceEvent::Kind;
    const auto press = [](DeviceEvent::Key key) { App::HandInput({.kind = Kind::KeyPress, .key = key}); };
    const auto tapField = [&] {
        App::HandInput({.kind = Kind::PointerDown, .x = At({540, 960}).x, .y = At({540, 960}).y});
        App::HandInput({.kind = Kind::PointerUp, .x = At({540, 960}).x, .y = At({540, 960}).y});
        RunFrames();
    };

    press(DeviceEvent::Key::Escape);  // Keys with nothing focused go nowhere.
    RunFrames();
    tapField();
    ASSERT_TRUE(input.IsFocused());
    // The last letter takes two bytes in UTF-8. Removing a single byte would leave broken text, so
    // Backspace has to remove the whole character before the "a" arrives.
    App::HandInput({.kind = Kind::TextInput, .text = "Ad\u00e9"});
    press(DeviceEvent::Key::Backspace);
    App::HandInput({.kind = Kind::TextInput, .text = "a"});
    RunFrames();
    EXPECT_EQ(input.Value(), "Ada") << "Backspace takes the last character, however many bytes it is";
    press(DeviceEvent::Key::Enter);
    RunFrames();
    EXPECT_FALSE(input.IsFocused());

    tapField();
    press(DeviceEvent::Key::Backspace);
    // Escape ends the edit but does not undo it: the value stays "Ad" and is reported, instead of
    // going back to "Ada".
    press(DeviceEvent::Key::Escape);
    App::HandInput({.kind = Kind::TextInput, .text = "x"});
    RunFrames();
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(input.Value(), "Ad") << "Typing after Escape goes nowhere";
    EXPECT_THAT(ended, testing::ElementsAre("Ada", "Ad"));
    // Escape, Backspace, Enter, Backspace and Escape make five. The first is counted although no
    // field had focus, so listeners hear a key whether or not a control uses it.
    EXPECT_EQ(heard, 5);
}

}  // namespace
}  // namespace rm
