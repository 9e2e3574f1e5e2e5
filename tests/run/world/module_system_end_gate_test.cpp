/*
 * Checks that a gate raises its crossed event a single time, once it has sunk below the hero's
 * starting height, and then switches itself off.
 */
#include "run/world/module_system_end_gate.h"

#include "foundation/channels/variables.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class ModuleSystemEndGateTest : public EngineTest {
protected:
    ~ModuleSystemEndGateTest() override {
        if (Scenes::Find("Test")) Scenes::Unload("Test");
        RunFrames(2);
    }

    FloatVariable heroStart{"hero start", 0};
};

TEST_F(ModuleSystemEndGateTest, TellsOnceTheHeroHasPassedAndGoesQuiet) {
    Ref<ModuleSystemEndGate> gate;
    LoadScene([&](SceneBuilder& scene) {
        gate = scene.Root("gate").At(0, 2, 0).Add<ModuleSystemEndGate>();
        gate->playerInitialPositionY = &heroStart;
    });
    int crossed = 0;
    gate->onPlayerCrossedGate.Add(this, [&crossed] { ++crossed; });
    RunFrames(3);
    EXPECT_EQ(crossed, 0);
    // The gate moves, not the hero: from y 2 down to -0.5, below the start height of 0. Several
    // frames follow, so a repeated event would show.
    gate->Object().SetPosition({0, -0.5f, 0});
    RunFrames(3);
    EXPECT_EQ(crossed, 1);
    EXPECT_FALSE(gate->Object().IsActiveSelf());
}

}  // namespace
}  // namespace rm
