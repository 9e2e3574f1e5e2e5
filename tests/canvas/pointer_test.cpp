/*
 * Feeds taps and drags to a canvas and checks which objects hear which pointer events, and in what
 * order. Handlers on the objects append "name event" lines to a vector owned by the test, so one
 * list shows the order across several objects. Touches go in through Pointer, directly or by way
 * of Tap and Drag, and the tests that call Pointer directly run frames before reading the outcome,
 * except where an immediate effect is the point.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/scene/component.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PointerTest = CanvasTest;

/// Takes drags, and writes them down with what lay under the finger.
class DragLog final : public Component, public DragHandler {
public:
    // The log is held by reference, so it must outlive the last event this component receives.
    explicit DragLog(std::vector<std::string>& calls) : calls(calls) {}

    void OnBeginDrag(const PointerEvent& event) override { Record("begin drag", event); }
    void OnDrag(const PointerEvent& event) override {
        Record("drag", event);
        // Adds up the drag steps alone; the begin and end events contribute nothing.
        travelled += event.delta;
    }
    void OnEndDrag(const PointerEvent& event) override { Record("end drag", event); }

    std::vector<std::string>& calls;
    Vec2 travelled{0};
    std::string lastHovered;

private:
    void Record(const char* call, const PointerEvent& event) {
        calls.push_back(Object().name + ' ' + call);
        // The name is copied, so it can be read later even if the hovered object is gone. Empty
        // means nothing lay under the finger.
        lastHovered = event.hovered ? event.hovered->name : "";
    }
};

class DestroyOnClick final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Destroy(Object()); }
};

TEST_F(PointerTest, ATapIsEnterPressReleaseClickLeave) {
    std::vector<std::string> calls;
    Square(Ui(), "button", {540, 960}).Add<PointerLog>(calls);
    Tap({540, 960});
    EXPECT_THAT(calls, ElementsAre("button enter", "button press", "button release", "button click", "button leave"));
}

TEST_F(PointerTest, ADragPastTheThresholdReplacesTheClickWithAnEndDrag) {
    std::vector<std::string> calls;
    const Builder list = Square(Ui(), "list", {540, 960}, 800);
    auto& drags = list.Add<DragLog>(calls);
    Square(list, "row", {400, 400}).Add<PointerLog>(calls);

    Drag({540, 960}, {540, 1160});
    // The row handles no drags, so the drag goes to the list that contains it. The row stays the
    // pressed object: it gets the release even after the finger has left it, but no click.
    EXPECT_THAT(calls, ElementsAre("row enter", "row press", "list begin drag", "list drag", "row leave", "list drag",
                                   "list drag", "list drag", "row release", "list end drag"));
    // The sum is the full 200 pixels, so the distance used up in reaching the threshold is not
    // lost.
    EXPECT_EQ(drags.travelled, Vec2(0, -200)) << "Window pixels, y down";
    EXPECT_EQ(drags.lastHovered, "list");
}

TEST_F(PointerTest, AMoveWithinTheThresholdStillClicks) {
    std::vector<std::string> calls;
    const Builder list = Square(Ui(), "list", {540, 960}, 800);
    list.Add<DragLog>(calls);
    Square(list, "row", {400, 400}).Add<PointerLog>(calls);
    // One pixel short of the threshold, the largest whole-pixel move that this test expects to
    // remain a click.
    Drag({540, 960}, {540, 960 + Pointer::dragThreshold - 1});
    EXPECT_THAT(calls, testing::Contains("row click"));
    EXPECT_THAT(calls, testing::Not(testing::Contains("list begin drag")));
}

TEST_F(PointerTest, OnlyOneDragRunsAtATime) {
    std::vector<std::string> calls;
    Square(Ui(), "left", {270, 960}, 400).Add<DragLog>(calls);
    Square(Ui(), "right", {810, 960}, 400).Add<DragLog>(calls);
    Pointer::Down(1, At({270, 960}));
    Pointer::Down(2, At({810, 960}));
    // Both fingers are down and both move far enough, but the left one moves first and claims the
    // drag.
    Pointer::Move(1, At({270, 1060}));
    Pointer::Move(2, At({810, 1060}));
    Pointer::Up(1, At({270, 1060}));
    Pointer::Up(2, At({810, 1060}));
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("left begin drag", "left drag", "left end drag"));
}

TEST_F(PointerTest, SwitchingInputOffEndsTheDragButLeavesTouchesReadable) {
    std::vector<std::string> calls;
    Square(Ui(), "item", {540, 960}, 400).Add<DragLog>(calls);
    Pointer::Down(1, At({540, 960}));
    Pointer::Move(1, At({540, 1060}));
    RunFrames();
    Pointer::SetInterfaceInput(false);
    // No frame runs between the switch and this check: the end event must arrive during the call
    // itself.
    EXPECT_THAT(calls, ElementsAre("item begin drag", "item drag", "item end drag"));
    EXPECT_FALSE(Pointer::IsDragging());

    Pointer::Move(1, At({540, 1160}));
    Pointer::Up(1, At({540, 1160}));
    RunFrames();
    EXPECT_EQ(calls.size(), 3u);
    ASSERT_TRUE(Pointer::FindTouch(1));
    EXPECT_EQ(Pointer::FindTouch(1)->phase, TouchPhase::Ended);
    // Touches are still tracked while the interface is off: 1060 to 1160 upwards is -100 in window
    // pixels.
    EXPECT_EQ(Pointer::FindTouch(1)->delta, Vec2(0, -100));
    // The switch belongs to Pointer and not to this canvas, so it is turned back on for whatever
    // runs next.
    Pointer::SetInterfaceInput(true);
}

TEST_F(PointerTest, ACoveredButtonCannotBeClicked) {
    std::vector<std::string> calls;
    Square(Ui(), "button", {540, 960}).Add<PointerLog>(calls);
    // The cover has no handler of its own, yet it takes the tap because it lies above the button.
    Square(Ui(), "cover", {540, 960}, 1000);
    Tap({540, 960});
    EXPECT_THAT(calls, IsEmpty());

    // A cover that lets taps through hides nothing.
    Ui().Object().FindChild("cover")->Get<Image>().raycastTarget = false;
    Tap({540, 960});
    EXPECT_THAT(calls, testing::Contains("button click"));
}

TEST_F(PointerTest, DestroyingAButtonInItsOwnClickEndsItsEvents) {
    std::vector<std::string> calls;
    const Builder button = Square(Ui(), "button", {540, 960});
    button.Add<PointerLog>(calls);
    button.Add<DestroyOnClick>();
    Tap({540, 960});
    // The log still hears the click, but the leave that ends an ordinary tap is not sent to the
    // destroyed button.
    EXPECT_THAT(calls, ElementsAre("button enter", "button press", "button release", "button click"));
    EXPECT_FALSE(Ui().Object().FindChild("button"));
    Tap({540, 960});
    EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace rm
