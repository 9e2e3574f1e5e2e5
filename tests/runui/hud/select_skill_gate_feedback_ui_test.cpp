/*
 * Raises the event of a chosen skill gate and checks the answer on screen: a good skill lights the
 * border glow and briefly narrows the camera's view, a penalty does neither. The fixture wires
 * glow and camera while the canvas root is inactive, then activates it. After that the static
 * event is the only input.
 */
#include "runui/hud/select_skill_gate_feedback_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/builder.h"
#include "run/skills/skill_definition.h"
#include "run/skills/skill_selection_gate.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr float cameraSize = 8;

class SelectSkillGateFeedbackUITest : public EngineTest {
protected:
    SelectSkillGateFeedbackUITest() {
        camera = &SceneObject::Create("camera").Add<Camera>();
        camera->SetOrthographicSize(cameraSize);
        SceneObject& root = SceneObject::Create("canvas");
        root.SetActive(false);
        const Builder canvas = Builder(root).Size({1, 1});
        canvas.Add<Canvas>();
        glow = &canvas.Box("glow").Stretch().Add<Image>();
        glow->SetEnabled(false);
        auto& feedback = canvas.Add<SelectSkillGateFeedbackUI>();
        feedback.fxGlowBorder = glow;
        feedback.camera = camera;
        root.SetActive(true);
        RunFrames();
    }

    Ref<Camera> camera;
    Ref<Image> glow;
};

TEST_F(SelectSkillGateFeedbackUITest, AGoodGateGlowsAndLeansTheCameraInAndBackAPenaltyNothing) {
    SkillDefinition penalty{"penalty"};
    penalty.isPositive = false;
    SkillSelectionGate::OnSelected.Raise(&penalty);
    RunFrames(2);
    EXPECT_FALSE(glow->IsEnabled());
    EXPECT_EQ(camera->OrthographicSize(), cameraSize);

    SkillDefinition benefit{"benefit"};
    // `benefit` leaves `isPositive` at its default, which counts as good. The glow is read before
    // a frame runs, so it must light inside `Raise`, while the camera needs frames to move.
    SkillSelectionGate::OnSelected.Raise(&benefit);
    EXPECT_TRUE(glow->IsEnabled());
    EXPECT_EQ(glow->color.a, 1);
    RunFrames(2);
    EXPECT_LT(camera->OrthographicSize(), cameraSize);
    // The size must return to exactly 8, or every good gate would leave the view a little
    // narrower.
    RunFor(SelectSkillGateFeedbackUI::fadeSeconds + 0.1);
    EXPECT_FALSE(glow->IsEnabled());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), cameraSize);
}

}  // namespace
}  // namespace rm
