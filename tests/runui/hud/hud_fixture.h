#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace rm {

/// Engine frames with an interface canvas to put widgets on, all gone after each test.
class HudTest : public EngineTest {
protected:
    HudTest() : canvas(SceneObject::Create("canvas")) {
        canvas.Add<RectLayout>().SetSizeDelta({1080, 1920});
        canvas.Add<Canvas>();
        // Held back until `Start`, so that the widgets are wired before their hooks run, as a template wires them.
        canvas.SetActive(false);
    }
    ~HudTest() override {
        Scenes::Walk(Search::IncludeInactive, [](SceneObject& object) {
            Destroy(object);
            return true;
        });
        RunFrames();
    }

    void Start() {
        canvas.SetActive(true);
        RunFrames();
    }

    /// A box on the canvas with `T` on it.
    template <class T>
    T& Add(const std::string& name) {
        SceneObject& box = SceneObject::Create(name, canvas);
        box.Add<RectLayout>().SetSizeDelta({100, 100});
        return box.Add<T>();
    }
    Image& AddImage(const std::string& name) { return Add<Image>(name); }
    Text& AddText(const std::string& name) { return Add<Text>(name); }

    SceneObject& canvas;
};

}  // namespace rm
