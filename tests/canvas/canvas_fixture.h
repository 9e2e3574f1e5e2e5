#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace rm {

/// A screen-sized canvas on a window of 1080 by 1920 pixels, so that a window point is a canvas point with y turned
/// over, and a finger that taps and drags on it.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Screen::SetWindow({1080, 1920});
        canvas = &Builder(SceneObject::Create("ui")).Size({1, 1}).Add<Canvas>();
    }

    Builder Ui() const { return Builder(canvas->Object()); }
    /// A square image of `side` units centred on a point measured from the parent's lower left.
    static Builder Square(Builder parent, const std::string& name, Vec2 center, float side = 100) {
        const Builder box = parent.Box(name).Size(Vec2(side)).Place(Anchor::BottomLeft, center);
        box.Add<Image>();
        return box;
    }
    /// A canvas point as the window sees it.
    static Vec2 At(Vec2 canvasPoint) { return Screen::CanvasToWindow(canvasPoint); }

    void Tap(Vec2 canvasPoint, int finger = 1) {
        Pointer::Down(finger, At(canvasPoint));
        Pointer::Up(finger, At(canvasPoint));
        RunFrames();
    }
    void Drag(Vec2 from, Vec2 to, int finger = 1, int steps = 4) {
        Pointer::Down(finger, At(from));
        for (int i = 1; i <= steps; ++i) Pointer::Move(finger, At(from + (to - from) * (float(i) / steps)));
        Pointer::Up(finger, At(to));
        RunFrames();
    }

    Canvas* canvas;
};

/// Writes down every pointer call it hears as "object call".
class PointerLog final : public Component,
                         public PointerEnterHandler,
                         public PointerLeaveHandler,
                         public PointerPressHandler,
                         public PointerReleaseHandler,
                         public PointerClickHandler {
public:
    explicit PointerLog(std::vector<std::string>& calls) : calls(calls) {}

    void OnPointerEnter(const PointerEvent&) override { Record("enter"); }
    void OnPointerLeave(const PointerEvent&) override { Record("leave"); }
    void OnPointerPress(const PointerEvent&) override { Record("press"); }
    void OnPointerRelease(const PointerEvent&) override { Record("release"); }
    void OnPointerClick(const PointerEvent&) override { Record("click"); }

    std::vector<std::string>& calls;

private:
    void Record(const char* call) const { calls.push_back(Object().name + ' ' + call); }
};

}  // namespace rm
