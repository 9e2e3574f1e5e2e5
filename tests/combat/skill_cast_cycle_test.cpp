/*
 * Runs skills and orchestrators through wind-up, effect and cooldown in quarter-second frames and
 * checks the state after each frame and the order of the notices. Hooks, events and caster calls
 * normally write to one shared log, so a test can compare how they interleave. The later tests
 * give an orchestrator several skills as steps and check when it moves on, loops, cancels and
 * finishes. Objects made through the fixture are remembered in one list and destroyed with it.
 */
#include <string>
#include <vector>

#include "combat/skills/skill_base.h"
#include "combat/skills/skill_orchestrator.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

// A quarter is a power of two, so sums such as 0.5 and 0.75 are exact in floating point and a
// phase change can be expected in one definite frame without a tolerance.
constexpr double frame = 0.25;  // A quarter second: every timer below counts down exactly.

/// One log for the hooks, events and caster calls of every skill in a test, in the order they happen.
using Log = std::vector<std::string>;

class RecordingSkill final : public SkillBase {
public:
    Log* log = nullptr;
    int casts = 0;

private:
    void Write(const std::string& what) const {
        // A null log silences the hooks only; `casts` still counts, and events added by the
        // fixture go on writing to the fixture's log.
        if (log) log->push_back(Object().name + " " + what);
    }
    void OnCastingSkill() override { Write("casting hook"); }
    void OnCastSkill() override {
        ++casts;
        Write("cast hook");
    }
    void OnUsingUpdate() override {}
    void OnCompleteSkill() override { Write("complete hook"); }
    void OnCancelSkill(bool, bool) override { Write("cancel hook"); }
    void OnCooldownOverSkill() override { Write("cooldown hook"); }
};

class RecordingCaster final : public Component, public ISkillCaster {
public:
    Log* log = nullptr;
    bool cancelOnStart = false;

    SceneObject& Transform() const override { return Object(); }
    void OnStartedCastingSkill(SkillBase& skill) override {
        Write("caster started");
        // Cancels from inside the start notice, while StartCasting is still running. The second
        // flag lets the cancel interrupt a wind-up; the first, being false, leaves the cooldown in
        // force.
        if (cancelOnStart) skill.Cancel(false, true);
    }
    void OnCastedSkill(SkillBase&) override { Write("caster casted"); }
    void OnSkillCompleted(SkillBase&) override { Write("caster completed"); }
    void OnSkillCanceled(SkillBase&) override { Write("caster canceled"); }
    void OnCooldownOver(SkillBase&) override { Write("caster cooldown over"); }

private:
    void Write(const std::string& what) const { log->push_back(what); }
};

class SkillCastCycleTest : public EngineTest {
protected:
    // Skills and caster hold pointers to the log, and the event handlers capture this fixture.
    // They are destroyed here in the body because the members still exist at this point. The
    // following frame has length 0, so it adds no game time.
    ~SkillCastCycleTest() override {
        for (const Ref<SceneObject>& object : made) Destroy(object);
        RunFrames(1, 0);
    }

    RecordingSkill& Skill(const std::string& name, float castTime, float duration, float cooldown) {
        SceneObject& object = SceneObject::Create(name);
        made.emplace_back(&object);
        RecordingSkill& skill = object.Add<RecordingSkill>();
        skill.log = &log;
        skill.castTime = castTime;
        skill.duration = duration;
        skill.cooldown = cooldown;
        // Only the first entry names std::pair. The element type of the list is deduced from it,
        // as the plain braces after it offer nothing to deduce from; this needs all five events to
        // have the same type.
        for (auto [event, what] : {std::pair{&skill.OnCasting, "OnCasting"},
                                   {&skill.OnCast, "OnCast"},
                                   {&skill.OnCanceled, "OnCanceled"},
                                   {&skill.OnCompleted, "OnCompleted"},
                                   {&skill.OnCooldownOver, "OnCooldownOver"}}) {
            // Writes to the fixture's log even if the skill's own log has been redirected, and
            // without the skill's name, unlike the hook entries.
            event->Add(this, [this, what = std::string(what)] { log.push_back(what); });
        }
        return skill;
    }
    SkillOrchestrator& Orchestrator(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        made.emplace_back(&object);
        return object.Add<SkillOrchestrator>();
    }
    /// The state as one word, to compare frame by frame.
    static std::string Phase(const SkillBase& skill) {
        if (skill.IsCasting()) return "casting";
        if (skill.IsUsingSkill()) return "using";
        if (skill.IsCoolingDown()) return "cooling";
        return "ready";
    }
    std::vector<std::string> Phases(const SkillBase& skill, int frames) {
        std::vector<std::string> phases;
        // Each entry is taken after its frame has run, so the first one shows the state one frame
        // after the call, not the state at the call.
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, frame);
            phases.push_back(Phase(skill));
        }
        return phases;
    }

    Log log;
    std::vector<Ref<SceneObject>> made;
    // Must stay below `made`: members are initialised in the order of their declaration, and this
    // initialiser already adds to that list.
    RecordingCaster& caster = [this]() -> RecordingCaster& {
        SceneObject& object = SceneObject::Create("caster");
        made.emplace_back(&object);
        RecordingCaster& added = object.Add<RecordingCaster>();
        added.log = &log;
        return added;
    }();
};

TEST_F(SkillCastCycleTest, AnInstantSkillRunsItsWholeCycleInsideTheStart) {
    // With all three times at zero, one call passes through casting, cast, completion and end of
    // cooldown. Each of the four stages tells the hook, then the event, then the caster, which
    // makes twelve entries.
    RecordingSkill& skill = Skill("shot", 0, 0, 0);
    EXPECT_TRUE(skill.StartCasting(caster));
    EXPECT_EQ(log, (Log{"shot casting hook", "OnCasting", "caster started", "shot cast hook", "OnCast", "caster casted",
                        "shot complete hook", "OnCompleted", "caster completed", "shot cooldown hook", "OnCooldownOver",
                        "caster cooldown over"}));
    EXPECT_TRUE(skill.IsReadyToCast());
    EXPECT_EQ(skill.SkillCaster().Get(), &caster) << "kept after the cycle, for auto-recast";
}

TEST_F(SkillCastCycleTest, TimersRunDownFrameByFrameAsWorkedByHand) {
    // Cast 0.5 s, effect 1 s, cooldown 0.75 s, quarter-second frames. The frame that ends one step already counts
    // against the next: the cast ends in frame 2, which also takes the effect to 0.75; the effect ends in frame 5,
    // which takes the cooldown to 0.5; the cooldown ends in frame 7; the recast comes at the start of frame 8.
    RecordingSkill& skill = Skill("flame", 0.5f, 1, 0.75f);
    skill.autoRecast = true;
    RunFrames(1, frame);
    ASSERT_TRUE(skill.StartCasting(caster));
    EXPECT_FALSE(skill.StartCasting(caster)) << "busy";
    EXPECT_EQ(Phases(skill, 8), (std::vector<std::string>{"casting", "using", "using", "using", "cooling", "cooling",
                                                          "ready", "casting"}));
    EXPECT_EQ(skill.casts, 1);
    // The recast began at the start of frame 8, which took its 0.5 s wind-up down to 0.25; this
    // ninth frame uses up the rest and casts.
    EXPECT_EQ(Phases(skill, 1), (std::vector<std::string>{"using"}));
    EXPECT_EQ(skill.casts, 2);

    // Time scale 0 freezes it.
    Time::SetScale(0);
    // Twenty frames would be 5 s, far more than the effect has left, so only the frozen clock can
    // keep the skill in use.
    EXPECT_EQ(Phases(skill, 20), std::vector<std::string>(20, "using"));
    Time::SetScale(1);
}

TEST_F(SkillCastCycleTest, ACasterThatCancelsOnTheStartStillGetsTrueAndNoCast) {
    // The wind-up is 0, so the cast would follow within the same call. The cancel lands between
    // the start notice and that cast and has to stop it. True therefore means that the skill
    // started, not that it was cast.
    RecordingSkill& skill = Skill("grenade", 0, 1, 0.5f);
    caster.cancelOnStart = true;
    EXPECT_TRUE(skill.StartCasting(caster));
    EXPECT_EQ(skill.casts, 0);
    EXPECT_TRUE(skill.WasCanceled());
    EXPECT_EQ(Phase(skill), "cooling");
    EXPECT_EQ(log.back(), "caster canceled");
}

TEST_F(SkillCastCycleTest, CancelsAreRefusedOrAcceptedByTheirFlags) {
    RecordingSkill& skill = Skill("beam", 1, 1, 1);
    skill.autoRecast = true;
    RunFrames(1, frame);
    skill.StartCasting(caster);

    skill.Cancel(false, false);
    EXPECT_EQ(Phase(skill), "casting") << "refused while casting";
    EXPECT_FALSE(skill.WasCanceled());

    skill.Cancel(false, true);
    EXPECT_EQ(Phase(skill), "cooling");
    EXPECT_TRUE(skill.WasCanceled());
    // The cancel came between two frames, so the full second remains. Quarter-second frames take
    // it to 0.75, 0.5, 0.25 and 0, hence three cooling frames below before the skill is ready.
    EXPECT_EQ(skill.CurrentCooldown(), 1);

    log.clear();
    skill.Cancel(true, true);
    EXPECT_TRUE(log.empty()) << "a second cancel in one cycle is refused";

    // The refused first cancel already stopped auto-recast: once cool, the skill stays ready.
    EXPECT_EQ(Phases(skill, 6), (std::vector<std::string>{"cooling", "cooling", "cooling", "ready", "ready", "ready"}));

    // A cancel with `ignoreCooldown` ends a running cooldown at once, with its notices.
    skill.StartCasting(caster);
    // Four frames use up the 1 s wind-up. CompleteSkill then cuts the effect short, which starts
    // the cooldown early.
    RunFrames(4, frame);
    ASSERT_EQ(Phase(skill), "using");
    skill.CompleteSkill();
    ASSERT_EQ(Phase(skill), "cooling");
    log.clear();
    // Accepted although the previous cycle had been cancelled: the new start lifted the limit of
    // one cancel per cycle.
    skill.Cancel(true, true);
    EXPECT_EQ(log, (Log{"beam cancel hook", "OnCanceled", "caster canceled", "beam cooldown hook", "OnCooldownOver",
                        "caster cooldown over"}));
    EXPECT_TRUE(skill.IsReadyToCast());
}

TEST_F(SkillCastCycleTest, CompletingAReadySkillCoolsItDownAndCompletingACoolingOneIsRefused) {
    RecordingSkill& skill = Skill("aura", 0, 0, 2);
    // Completing needs no earlier start. The hook and the event still run, and the caster's notice
    // is left out because no caster has been set.
    skill.CompleteSkill();
    EXPECT_EQ(log, (Log{"aura complete hook", "OnCompleted"})) << "no caster yet";
    EXPECT_EQ(Phase(skill), "cooling");
    log.clear();
    skill.CompleteSkill();
    EXPECT_TRUE(log.empty());
}

TEST_F(SkillCastCycleTest, DisablingForgetsTheCycleAndTheCasterWithoutNotice) {
    RecordingSkill& skill = Skill("drone", 0.5f, 1, 0);
    skill.autoRecast = true;
    RunFrames(1, frame);
    skill.StartCasting(caster);
    log.clear();
    skill.SetEnabled(false);
    skill.SetEnabled(true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(skill.IsReadyToCast());
    // Without a caster there is nobody to recast for, so the skill stays ready even though
    // autoRecast is still on. A cycle that ends normally keeps its caster.
    EXPECT_FALSE(skill.SkillCaster());
    EXPECT_EQ(Phases(skill, 4), std::vector<std::string>(4, "ready")) << "no recast until somebody starts it";
}

TEST_F(SkillCastCycleTest, ALoopingOrchestratorPlaysItsStepAfterEachRunAndDelay) {
    // One PASS step (cast 0, effect 0.5 s), RESTART with 3 extra passes and 0.5 s between passes, quarter-second
    // frames. The step starts in frame 1; its effect ends in frame 3, when the pass ends too; frames 4 and 5 are the
    // pause, which is over in frame 5, so the next start comes in frame 5, then 9 and 13. The last run ends in frame
    // 15, where the orchestrator completes and its own 0.5 s cooldown already counts down once.
    RecordingSkill& step = Skill("bullet", 0, 0.5f, 0);
    step.log = nullptr;
    SkillOrchestrator& gun = Orchestrator("gun");
    gun.skillSequenceSteps = {{.skill = &step, .stepTimerType = SequenceStepTimerType::PASS}};
    gun.ConfigureLoop(LoopEndType::RESTART, 3, 0.5f).cooldown = 0.5f;
    gun.ValidateConfiguration();
    RunFrames(1, frame);
    log.clear();

    gun.StartCasting(caster);
    std::vector<int> startFrames;
    std::vector<std::string> gunPhases;
    for (int f = 1; f <= 16; ++f) {
        // Comparing the counter around a single frame tells in which frame a run started, without
        // needing the silenced hooks.
        const int before = step.casts;
        RunFrames(1, frame);
        if (step.casts > before) startFrames.push_back(f);
        gunPhases.push_back(Phase(gun));
    }
    EXPECT_EQ(startFrames, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(gunPhases[13], "using") << "frame 14";
    EXPECT_EQ(gunPhases[14], "cooling");
    EXPECT_EQ(gunPhases[15], "ready");
    // The step runs for the orchestrator's caster, which hears of its four runs and then of the orchestrator's end.
    EXPECT_EQ(std::ranges::count(log, "caster completed"), 5);
}

TEST_F(SkillCastCycleTest, PingPongTurnsOnTheEndStepsOnce) {
    std::vector<Ref<RecordingSkill>> steps;
    SkillOrchestrator& turret = Orchestrator("turret");
    Log fired;
    for (const char* name : {"s0", "s1", "s2"}) {
        RecordingSkill& step = Skill(name, 0, 0, 0);
        step.log = &fired;
        turret.skillSequenceSteps.push_back({.skill = &step});
    }
    // Two extra passes after the first: 0, 1, 2 going up, 1, 0 coming back, then 1, 2 again. The
    // step at each turn is not repeated, so there are 3 + 2 + 2 = 7 casts.
    turret.ConfigureLoop(LoopEndType::PING_PONG, 2);
    turret.ValidateConfiguration();
    RunFrames(1, frame);
    turret.StartCasting(caster);
    RunFrames(6, frame);
    // Keeps the casts alone. The entries of the casting hook end in "casting hook", so this suffix
    // does not match them.
    std::erase_if(fired, [](const std::string& line) { return !line.ends_with("cast hook"); });
    EXPECT_EQ(fired, (Log{"s0 cast hook", "s1 cast hook", "s2 cast hook", "s1 cast hook", "s0 cast hook",
                          "s1 cast hook", "s2 cast hook"}));
    EXPECT_EQ(Phase(turret), "ready");
}

TEST_F(SkillCastCycleTest, StepsWaitByTheirTimersButTheLastMustFinish) {
    // Step 0 waits 0.5 s while its 2 s effect goes on; step 1 is the last and waits for its own 0.5 s effect.
    RecordingSkill& slow = Skill("slow", 0, 2, 0);
    RecordingSkill& last = Skill("last", 0, 0.5f, 0);
    RecordingSkill& skipped = Skill("skipped", 0, 0, 0);
    SkillOrchestrator& orchestrator = Orchestrator("orchestrator");
    orchestrator.skillSequenceSteps = {
        {.skill = &slow, .stepTimerType = SequenceStepTimerType::WAIT_FOR_TIME, .waitForTime = 0.5f},
        {.skill = &skipped,
         .stepTimerType = SequenceStepTimerType::WAIT_FOR_TIME,
         .waitForTime = 9,
         .deactivated = true},
        {.skill = &last, .stepTimerType = SequenceStepTimerType::WAIT_FOR_TIME, .waitForTime = 0},
    };
    orchestrator.ValidateConfiguration();
    RunFrames(1, frame);
    orchestrator.StartCasting(caster);

    // Two frames are the 0.5 s that step 0 waits. Its skill has a 2 s effect and is still running
    // when the next step takes over.
    RunFrames(2, frame);
    EXPECT_EQ(orchestrator.CurrentStepIndex(), 1) << "moved on although slow is still in use";
    EXPECT_EQ(Phase(slow), "using");
    RunFrames(36, frame);  // A deactivated step still waits its time: 9 s.
    EXPECT_EQ(orchestrator.CurrentStepIndex(), 2);
    EXPECT_EQ(skipped.casts, 0);
    // The wait of 0 is already over, so only the rule for the last step keeps the orchestrator
    // busy. Two more frames use up the 0.5 s effect and end the sequence.
    EXPECT_EQ(Phase(orchestrator), "using") << "the last step's skill is still in use";
    RunFrames(2, frame);
    EXPECT_EQ(Phase(orchestrator), "ready");
}

TEST_F(SkillCastCycleTest, ACancelledStepIsPassedOverAndACancelReachesEveryActiveStep) {
    RecordingSkill& first = Skill("first", 1, 1, 0);
    RecordingSkill& second = Skill("second", 1, 1, 0);
    SkillOrchestrator& orchestrator = Orchestrator("orchestrator");
    orchestrator.skillSequenceSteps = {
        {.skill = &first, .stepTimerType = SequenceStepTimerType::WAIT_FOR_SKILL_COMPLETE},
        {.skill = &second, .stepTimerType = SequenceStepTimerType::WAIT_FOR_SKILL_COMPLETE},
    };
    orchestrator.ValidateConfiguration();
    RunFrames(1, frame);
    orchestrator.StartCasting(caster);
    RunFrames(1, frame);
    // Cancels the step's skill directly, behind the orchestrator's back. The step waits for its
    // skill to complete, so a cancel has to count as an end too, or the sequence would stay at
    // index 0.
    first.Cancel(true, true);  // For want of a target, say.
    RunFrames(1, frame);
    EXPECT_EQ(orchestrator.CurrentStepIndex(), 1);
    EXPECT_EQ(Phase(second), "casting");

    orchestrator.Cancel(true, true);
    EXPECT_TRUE(second.WasCanceled());
    EXPECT_TRUE(orchestrator.IsReadyToCast());
}

TEST_F(SkillCastCycleTest, AnOrchestratorIsMadeToFollowItsAuthoringRules) {
    RecordingSkill& step = Skill("step", 0, 0, 5);
    step.autoRecast = true;
    SkillOrchestrator& orchestrator = Orchestrator("orchestrator");
    // The second step has no skill, which validation refuses by naming its index, 1.
    orchestrator.skillSequenceSteps = {{.skill = &step}, {}};
    orchestrator.loopCount = 0;
    // EXPECT_THROW checks only the type, so the inner block compares the message and throws the
    // same exception on to it.
    EXPECT_THROW(
        {
            try {
                orchestrator.ValidateConfiguration();
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Skill from sequence at index '1' cannot be null");
                throw;
            }
        },
        std::invalid_argument);
    orchestrator.skillSequenceSteps.pop_back();
    orchestrator.ValidateConfiguration();
    EXPECT_TRUE(orchestrator.ignoreDuration);
    EXPECT_EQ(orchestrator.loopCount, 1);
    // Validation changes the step's skill as well as the orchestrator: the cooldown of 5 becomes 0
    // and auto-recast goes off, so a step is neither cooling when its turn returns nor starting by
    // itself.
    EXPECT_EQ(step.cooldown, 0);
    EXPECT_FALSE(step.autoRecast);
    EXPECT_THROW(orchestrator.GetSequenceStepAtIndex(1), std::out_of_range);
    int visited = 0;
    orchestrator.ForEachSequenceStepSkill([&](SkillBase&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace rm
