/*
 * Exercises the moving stage: modules that tell when they enter and leave the view, pools that
 * choose the next module, the layouts and skill gates inside a module, and the riders and path
 * followers that are carried along. The fixture provides the camera and writes the modules' static
 * enter and exit events into a list of strings, in the order they come. Most objects are wired
 * while inactive and switched on afterwards, so that their components wake with the references
 * already set.
 */
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "../../combat/combat_fixture.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/variables.h"
#include "run/skills/skill_definition.h"
#include "run/world/i_skill_selection_gate.h"
#include "run/world/path_follower.h"
#include "run/world/pattern_layout.h"
#include "run/world/pattern_layout_manager.h"
#include "run/world/stage_module.h"
#include "run/world/stage_module_layout_bounds.h"
#include "run/world/stage_module_skill_selection.h"
#include "run/world/stage_module_sync_rigid_body.h"
#include "run/world/stage_module_sync_transform.h"
#include "run/world/stage_pool_module.h"

namespace rm {
namespace {

/// A gate that writes down what its module asks of it.
class RecordingGate final : public Component, public ISkillSelectionGate {
public:
    Ref<StageModuleSkillSelection> owner;
    Ref<SkillDefinition> winner;
    bool shown = false;

    void SetStageModuleSkillSelection(StageModuleSkillSelection& module) override { owner = &module; }
    void SetWinner(Ref<SkillDefinition> skill) override { winner = skill; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
};

/// Draws the same pair every time.
class FixedDraw final : public Component, public ISkillWinnerSource {
public:
    std::array<Ref<SkillDefinition>, 2> pair;
    std::array<Ref<SkillDefinition>, 2> SelectWinnerSkills() override { return pair; }
};

// A base class of its own, listed before CombatTest, so that it is built first and destroyed last.
// Components still alive during CombatTest's teardown can then go on reading these variables; as
// members of StageWorldTest they would be gone by that time.
struct WorldValues {
    FloatVariable speed{"stage speed", 2};
    FloatVariable top{"top"};
    FloatVariable bottom{"bottom"};
    /// Counted by a body's listener, which may still hear the last frames of the fixture's teardown.
    int steps = 0;
};

/// A camera looking at the stretch of track from y -10 to 10, and pools of modules that are named by their weights.
class StageWorldTest : public WorldValues, public CombatTest {
protected:
    static constexpr float viewHalfHeight = 10;

    StageWorldTest() {
        SceneObject& eye = SceneObject::Create("camera");
        eye.SetActive(false);
        eye.SetPosition({0, 0, -10});
        eye.Add<Camera>().SetOrthographicSize(viewHalfHeight);
        auto& camera = eye.Add<PlayerCamera>();
        camera.topScreenHeightWorldUnit = &top;
        camera.bottomScreenHeightWorldUnit = &bottom;
        eye.SetActive(true);
        // These events are static and outlive the fixture, so the destructor removes both
        // listeners by the same key, this.
        StageModule::OnFrustumEnterModule.Add(this, [this](StageModule& module) { Hear("enter", module); });
        StageModule::OnFrustumExitModule.Add(this, [this](StageModule& module) { Hear("exit", module); });
        RunFrames();
    }
    ~StageWorldTest() override {
        StageModule::OnFrustumEnterModule.Remove(this);
        StageModule::OnFrustumExitModule.Remove(this);
    }

    void Hear(const std::string& what, const StageModule& module) {
        heard.push_back(what + " " + module.Object().name);
    }

    // Serves both as the builder of the module template and for roots that a test puts together by
    // hand. The module and its bounds sit on the same object.
    static void BuildModule(Builder root) {
        auto& module = root.Add<StageModule>();
        module.stageModuleLayoutBounds = &root.Add<StageModuleLayoutBounds>();
    }

    /// A pool whose children are modules of these weights, all hidden, named "w<weight>_<index>".
    StagePoolModule& MakePool(const std::vector<int>& weights,
                              StagePoolModule::RandomType type = StagePoolModule::RandomType::RANDOM_WEIGHTED,
                              int priorityCount = 0) {
        SceneObject& root = SceneObject::Create("pool");
        // Stays inactive until the children are in place, because the pool gathers its modules
        // from them when it wakes.
        root.SetActive(false);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            StageModule& module = Instantiate<StageModule>(&moduleTemplate, &root);
            module.Object().name = "w" + std::to_string(weights[i]) + "_" + std::to_string(i);
            // The weight is stored in eight bits, so a test can use 0 to 255.
            module.weight = static_cast<std::uint8_t>(weights[i]);
            module.Object().SetActive(false);
        }
        auto& pool = root.Add<StagePoolModule>();
        pool.randomType = type;
        // A pool with fewer modules than its minimum fills up with copies. A minimum of 1 keeps it
        // to exactly the modules listed in weights.
        pool.minRequiredModulesAmount = 1;
        root.SetActive(true);
        // Taken from the back of the pool, so that priority order differs from child order: with
        // three modules and a count of 2 it is index 2, then index 1. This has to wait until the
        // pool has woken and filled its list, and the count must not exceed the pool's size.
        for (int i = 0; i < priorityCount; ++i) pool.priorityModules.push_back(pool.pool[pool.pool.size() - 1 - i]);
        return pool;
    }

    // Asks for modules without showing them, so the same one can be drawn again. A request that
    // yields no module is written down as "none".
    std::vector<std::string> Draw(StagePoolModule& pool, int times) {
        std::vector<std::string> names;
        for (int i = 0; i < times; ++i) {
            const Ref<StageModule> module = pool.RequestRandomOrLinearObject();
            names.push_back(module ? module->Object().name : "none");
        }
        return names;
    }

    std::vector<std::string> heard;
    const Template moduleTemplate{"test_module", BuildModule};
};

TEST_F(StageWorldTest, AModulesBoxRisesFromItsFeetByItsBlocksAndTellsOnceOfEachEntryAndExit) {
    SceneObject& root = SceneObject::Create("m");
    root.SetActive(false);
    root.SetPosition({0, 10, 0});
    BuildModule(Builder(root));
    root.Get<StageModuleLayoutBounds>().layoutAmount = 3;
    root.SetActive(true);
    const Bounds& box = root.Get<StageModuleLayoutBounds>().GetBounds();
    // Each block is 50 high, so 3 blocks make 150. The box starts at the feet, at y 10, and its
    // centre lies 75 above them, at 85.
    EXPECT_FLOAT_EQ(box.Center().y, 85);
    EXPECT_FLOAT_EQ(box.Size().y, 150);
    EXPECT_FLOAT_EQ(box.Size().x, 8);
    EXPECT_FLOAT_EQ(root.Get<StageModuleLayoutBounds>().GetLayoutTotalSizeY(), 150);

    // The box now spans 0 to 150 and overlaps the view of -10 to 10. It stays there for three
    // frames, yet the entry must be told once.
    root.SetPosition({0, 0, 0});
    RunFrames(3);
    EXPECT_THAT(heard, testing::ElementsAre("enter m"));
    // Spans -200 to -50, wholly below the view, which counts as the exit.
    root.SetPosition({0, -200, 0});
    RunFrames(3);
    // Spans 500 to 650, above the view. Going from one outside place to another must not tell of a
    // second exit.
    root.SetPosition({0, 500, 0});
    RunFrames(3);
    EXPECT_THAT(heard, testing::ElementsAre("enter m", "exit m"));
    // Spans -20 to 130 and reaches into the view again, so an exit does not stop later entries
    // from being told.
    root.SetPosition({0, -20, 0});
    RunFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("enter m", "exit m", "enter m"));
}

TEST_F(StageWorldTest, AWeightedPoolNeverPicksAModuleOfWeightZero) {
    // A fixed seed makes the draws the same on each run.
    Random::Seed(5);
    StagePoolModule& pool = MakePool({1, 0, 3});
    // Draw makes all 60 requests before the loop body first runs, so the resets come after the
    // last draw and must leave the count of placed modules at 60.
    for (const std::string& name : Draw(pool, 60)) {
        EXPECT_NE(name, "w0_1");
        pool.ResetPool();
    }
    EXPECT_EQ(pool.ModulesPlacedLocally(), 60);
}

TEST_F(StageWorldTest, AWeightedPoolOfNothingButZerosGivesItsFirstModuleAndSaysSo) {
    StagePoolModule& pool = MakePool({0, 0});
    EXPECT_THAT(Draw(pool, 1), testing::ElementsAre("w0_0"));
    ExpectError("could not evaluate the weight correctly");
    EXPECT_EQ(pool.ModulesPlacedLocally(), 0) << "an answer it could not weigh is not counted";
}

TEST_F(StageWorldTest, PriorityModulesComeFirstInOrderWhateverTheKindThenOnlyModulesNotInTheScene) {
    struct Case {
        StagePoolModule::RandomType type;
        std::vector<std::string> expected;
    };
    // With two priority modules and one other, the third draw has a single candidate left, so even
    // the random kind has a fixed answer. By the fourth draw all three are in the scene and the
    // pool has nothing to give.
    for (const Case& c : {Case{StagePoolModule::RandomType::LINEAR, {"w1_2", "w1_1", "w1_0", "none"}},
                          Case{StagePoolModule::RandomType::RANDOM, {"w1_2", "w1_1", "w1_0", "none"}}}) {
        StagePoolModule& pool = MakePool({1, 1, 1}, c.type, 2);
        std::vector<std::string> drawn;
        for (int i = 0; i < 4; ++i) {
            const Ref<StageModule> module = pool.RequestRandomOrLinearObject();
            drawn.push_back(module ? module->Object().name : "none");
            // Showing the module is what marks it as being in the scene; without this step the
            // pool could offer it again.
            if (module) module->ToggleActive(true);
        }
        EXPECT_EQ(drawn, c.expected);
    }
    ExpectError("0 Matches");
}

TEST_F(StageWorldTest, APoolShortOfModulesGrowsWithCopiesOfItsFirst) {
    SceneObject& root = SceneObject::Create("short");
    root.SetActive(false);
    // The only child. The pool's minimum is left at its default here, so on waking it adds two
    // copies to reach three.
    Instantiate(&moduleTemplate, &root).SetActive(false);
    auto& pool = root.Add<StagePoolModule>();
    root.SetActive(true);
    ASSERT_EQ(pool.pool.size(), 3);
    // The copies come from the same template as the original, and they are placed under the pool's
    // root like it.
    for (const Ref<StageModule>& module : pool.pool) EXPECT_EQ(module->Object().SourceTemplate(), &moduleTemplate);
    EXPECT_EQ(root.Children().size(), 3);
}

TEST_F(StageWorldTest, PlacingAModuleShowsOneOfItsLayoutsAndTakingItAwayHidesIt) {
    SceneObject& root = SceneObject::Create("patterned");
    root.SetActive(false);
    auto& module = root.Add<StageModule>();
    module.patternLayoutManager = &root.Add<PatternLayoutManager>();
    for (const char* name : {"a", "b", "c"}) Builder(root).Child(name).Add<PatternLayout>();
    root.SetActive(true);
    // Sets the module's type and leaves each layout hidden, so nothing shows before the module is
    // placed.
    module.OnStageControllerAwake(StageModule::ModuleType::END);
    EXPECT_EQ(module.moduleType, StageModule::ModuleType::END);
    for (const Ref<PatternLayout>& layout : module.patternLayoutManager->PatternLayouts()) {
        EXPECT_FALSE(layout->Object().IsActiveSelf());
    }
    module.ToggleActive(true);
    const Ref<PatternLayout> shown = module.patternLayoutManager->GetCurrentlyActivePatternLayout();
    ASSERT_TRUE(shown);
    // Which of the three layouts gets picked is left open, so the test counts the active ones
    // instead of naming one.
    int active = 0;
    for (const Ref<PatternLayout>& layout : module.patternLayoutManager->PatternLayouts()) {
        active += layout->Object().IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1);
    module.ToggleActive(false);
    EXPECT_FALSE(root.IsActiveSelf());
    // Asks for the layout's own flag, not its parent's: hiding only the root would leave the
    // layout switched on and showing the next time the root is.
    EXPECT_FALSE(shown->Object().IsActiveSelf());
}

TEST_F(StageWorldTest, AGateModuleOffersThePoolsPairOrItsOwnAndTakingOneGateHidesTheOther) {
    SkillDefinition left{"left"}, right{"right"}, drawnLeft{"drawn left"}, drawnRight{"drawn right"};
    SceneObject& root = SceneObject::Create("gates");
    root.SetActive(false);
    auto& module = root.Add<StageModuleSkillSelection>();
    auto& first = Builder(root).Child("gate_a").Add<RecordingGate>();
    auto& second = Builder(root).Child("gate_b").Add<RecordingGate>();
    module.skillSelectionGates = {&first, &second};
    auto& draw = root.Add<FixedDraw>();
    draw.pair = {&drawnLeft, &drawnRight};
    module.skillSelectionSystem = &draw;
    root.SetActive(true);
    // On waking, the module hands itself to each of its gates.
    EXPECT_EQ(first.owner.Get(), &module);
    EXPECT_EQ(second.owner.Get(), &module);

    // Brings the drawn pair to the gates in list order: the first skill to the first gate, the
    // second to the other.
    module.OnSkillSelectionSpriteEnterFrustrum();
    EXPECT_TRUE(first.shown && second.shown);
    EXPECT_EQ(first.winner.Get(), &drawnLeft);
    EXPECT_EQ(second.winner.Get(), &drawnRight);
    module.HideOtherGatesExcept(second);
    EXPECT_FALSE(first.shown);
    EXPECT_TRUE(second.shown);

    // The draw is still wired, so this shows that the module's own pair wins over it when the flag
    // is set.
    module.overrideSkills = true;
    module.overrideLeftSkillDefinition = &left;
    module.overrideRightSkillDefinition = &right;
    module.OnSkillSelectionSpriteEnterFrustrum();
    EXPECT_EQ(first.winner.Get(), &left);
    EXPECT_EQ(second.winner.Get(), &right);
}

TEST_F(StageWorldTest, RidersMoveDownWithTheStageOnlyWhileTheyMay) {
    SceneObject& rider = SceneObject::Create("rider");
    auto& sync = rider.Add<StageModuleSyncTransform>();
    sync.stageModuleSpeed = &speed;
    rider.SetLocalPosition({1, 5, 0});
    RunFor(1);
    // At a stage speed of 2, one second takes the rider from y 5 to 3. The tolerance allows for
    // time passing in whole frames.
    EXPECT_NEAR(rider.LocalPosition().y, 3, 0.05);
    sync.canBeMovedByStageModule = false;
    RunFor(1);
    EXPECT_NEAR(rider.LocalPosition().y, 3, 0.05);
    // The default is the local origin, not the position of {1, 5, 0} the rider was given at the
    // start.
    sync.ResetTransformLocalPositionToDefault();
    EXPECT_EQ(rider.LocalPosition(), Vec3(0));

    SceneObject& falling = SceneObject::Create("falling");
    falling.SetActive(false);
    auto& body = falling.Add<Body>();
    auto& bodySync = falling.Add<StageModuleSyncRigidBody>();
    bodySync.rb = &body;
    bodySync.stageModuleSpeed = &speed;
    bodySync.onFixedUpdateAfterVelocitySet.Add(this, [this] { ++steps; });
    falling.SetActive(true);
    RunFor(0.5);
    // For a body the stage speed is written as a downward velocity rather than added to the
    // position.
    EXPECT_EQ(body.velocity, Vec3(0, -2, 0));
    EXPECT_GT(steps, 0);
    bodySync.canBeMovedByStageModule = false;
    // A sideways velocity the sync would never set itself: had it still been writing, {0, -2, 0}
    // would stand here.
    body.velocity = Vec3(1, 0, 0);
    const int before = steps;
    RunFor(0.1);
    EXPECT_EQ(body.velocity, Vec3(1, 0, 0));
    EXPECT_GT(steps, before) << "told after every step, moved or not";
}

TEST_F(StageWorldTest, APathFollowerStartsAtItsFractionAndIsCarriedAlongAsItsManagerDrivesIt) {
    const auto path = std::make_shared<const BezierPath>(
        std::vector<BezierPath::Point>{{.position = {0, 0, 0}}, {.position = {10, 0, 0}}});
    SceneObject& object = SceneObject::Create("platform");
    auto& body = object.Add<Body>();
    auto& follower = object.Add<PathFollower>();
    // The path is a line from x 0 to x 10, so a start fraction of 0.25 puts the follower at 2.5
    // before any update. It finds the Body on its own object without being given it.
    follower.Initialize(path, PathEnd::Stop, 4, 0.25f);
    EXPECT_EQ(follower.rb.Get(), &body);
    EXPECT_NEAR(object.Position().x, 2.5f, 0.01);
    // The test plays the manager's part: an update, half a second of running, another update, then
    // the fixed step. The frames after that come before the object's position is read.
    follower.ManagerUpdate();
    RunFor(0.5);
    follower.ManagerUpdate();
    follower.ManagerFixedUpdate();
    RunFrames();
    EXPECT_GT(follower.DistanceTravelled(), 2.5f);
    // The path runs straight along x from 0, so the distance travelled and the x position are the
    // same number.
    EXPECT_NEAR(object.Position().x, follower.DistanceTravelled(), 0.05);
    // Goes back to the start fraction, 2.5, and not to the beginning of the path.
    follower.ResetToInitialState();
    EXPECT_FLOAT_EQ(follower.DistanceTravelled(), 2.5f);
}

}  // namespace
}  // namespace rm
