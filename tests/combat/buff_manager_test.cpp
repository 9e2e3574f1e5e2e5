/*
 * Checks how long buffs live on a BuffManager and when it refuses to add one. The fixture builds
 * an object with a buff target and a manager, and two buffs that share one recording logic. Adding
 * a buff calls Apply, frames call Update, and running out or being removed calls Remove. Since the
 * logic is shared, its list of steps mixes both buffs.
 */
#include "combat/buffs/buff_manager.h"

#include <string>
#include <vector>

#include "combat/buffs/buff_runtime_data.h"
#include "combat/buffs/buff_target_component.h"
#include "combat_fixture.h"

namespace rm {
namespace {

struct Ticks final : BuffRuntimeData {
    int updates = 0;
};

/// Writes down every step it is asked to take.
class RecordingLogic final : public BuffLogic<Ticks> {
public:
    using BuffLogic::BuffLogic;

    std::vector<std::string> steps;

    void Apply(BuffInstance<Ticks>& /*instance*/, IBuffTarget& target) override {
        steps.push_back("apply " + target.TargetObject().name);
    }
    // Counted on the instance and not in steps, so each buff has its own count and the list stays
    // independent of the number of frames.
    void Update(BuffInstance<Ticks>& instance, IBuffTarget& /*target*/) override { ++instance.runtimeData.updates; }
    void Remove(BuffInstance<Ticks>& /*instance*/, IBuffTarget& /*target*/) override { steps.push_back("remove"); }
};

class BuffManagerTest : public CombatTest {
protected:
    BuffManagerTest() {
        SceneObject& body = SceneObject::Create("dummy");
        // Put together while inactive, so the object becomes active only once its target has a
        // killable object.
        body.SetActive(false);
        body.Add<BuffTargetComponent>().killableObject = &body.Add<TrainingDummy>();
        buffs = &body.Add<BuffManager>();
        body.SetActive(true);
        timed.logic = &logic;
        timed.duration = 2;
        permanent.logic = &logic;
        // A negative duration stands for a buff that does not run out.
        permanent.duration = -1;
    }

    RecordingLogic logic{"recording"};
    BuffData timed{"timed"}, permanent{"permanent"};
    Ref<BuffManager> buffs;
};

TEST_F(BuffManagerTest, ATimedBuffRunsOutOnTheFirstFrameAtItsDurationAndAPermanentOneNever) {
    const auto brief = buffs->AddBuff<Ticks>(timed);
    const auto lasting = buffs->AddBuff<Ticks>(permanent);
    EXPECT_EQ(logic.steps, (std::vector<std::string>{"apply dummy", "apply dummy"}));
    RunFor(1.9);
    EXPECT_EQ(buffs->ActiveBuffs().size(), 2U);
    EXPECT_GT(brief->runtimeData.updates, 0);
    RunFor(0.1);
    // One more frame, so that the check does not depend on 1.9 + 0.1 adding up to exactly 2.
    RunFrames();
    EXPECT_EQ(buffs->ActiveBuffs().size(), 1U);
    EXPECT_EQ(logic.steps.back(), "remove");
    RunFor(30);
    EXPECT_EQ(buffs->ActiveBuffs().size(), 1U);

    buffs->RemoveBuff(lasting);
    EXPECT_TRUE(buffs->ActiveBuffs().empty());
    // Two applies and two removes: running out and removal by hand go through the same Remove.
    EXPECT_EQ(logic.steps.size(), 4U);
}

TEST_F(BuffManagerTest, RefusesLogicOfAnotherKindAndDoesNothingWithoutATarget) {
    struct Other final : BuffRuntimeData {};
    // The logic was made for Ticks, so data of another type is refused by an exception, not by a
    // null result.
    EXPECT_THROW(buffs->AddBuff<Other>(timed), std::invalid_argument);

    auto& lonely = SceneObject::Create("lonely").Add<BuffManager>();
    ExpectError("lonely: a buff manager needs a buff target on its object");
    EXPECT_EQ(lonely.AddBuff<Ticks>(timed), nullptr);
}

}  // namespace
}  // namespace rm
