/*
 * Runs single operations on a health component and compares its numbers and the events it raises
 * with values worked out by hand. HealthLog subscribes to the events and turns them into text, so
 * one comparison covers which events came, their arguments and their order. A table drives the
 * first test through one shared component that is reset for each row. The second test changes
 * health from inside a listener to pin down when death is decided.
 */
#include <fmt/format.h>

#include "combat_fixture.h"

namespace rm {
namespace {

/// Writes down every event of a health component as text.
class HealthLog : public Trackable {
public:
    // For plain changes the numbers are health before, health after and the maximum. For changes
    // of the maximum they are health before and after, then the maximum before and after.
    explicit HealthLog(HealthComponent& health) {
        health.OnHealthDecreased.Add(this, [this](float a, float b, float max) { Hear("decreased", {a, b, max}); });
        health.OnHealthIncreased.Add(this, [this](float a, float b, float max) { Hear("increased", {a, b, max}); });
        health.OnMaxHealthIncreased.Add(
            this, [this](float a, float b, float c, float d) { Hear("max increased", {a, b, c, d}); });
        health.OnMaxHealthDecreased.Add(
            this, [this](float a, float b, float c, float d) { Hear("max decreased", {a, b, c, d}); });
        health.OnDied.Add(this, [this] { Hear("died", {}); });
        health.OnRevived.Add(this, [this] { Hear("revived", {}); });
    }

    // Hands over the events and leaves the log empty, so the next step is compared with its own
    // events alone.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    // Whole floats print without a decimal point, which is why the table can say "decreased 10 7
    // 10". An event without values is logged as its bare name.
    void Hear(const std::string& what, std::initializer_list<float> values) {
        heard.push_back(values.size() == 0 ? what : fmt::format("{} {}", what, fmt::join(values, " ")));
    }

    std::vector<std::string> heard;
};

using HealthComponentTest = CombatTest;

TEST_F(HealthComponentTest, EachOperationMovesHealthAsWorkedByHand) {
    struct Step {
        const char* name;
        float max, current;  // Before.
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*operation)(HealthComponent&);
        float maxAfter, currentAfter;
        std::vector<std::string> events;
    };
    // Results are clamped: 4 - 9 stops at 0 and kills, 4 - 4 with death forbidden stops at 1, and
    // 8 + 5 stops at the maximum of 10. Changing the maximum shifts health by the same amount, so
    // 4 of 10 raised by 5 becomes 9 of 15, and lowering it keeps both numbers at 1 or more. Rows
    // with no events are calls that must leave everything as it was.
    const std::vector<Step> steps = {
        {"decrease", 10, 10, [](HealthComponent& h) { h.Decrease(3, true); }, 10, 7, {"decreased 10 7 10"}},
        {"a spared blow leaves 1",
         10,
         4,
         [](HealthComponent& h) { h.Decrease(4, false); },
         10,
         1,
         {"decreased 4 1 10"}},
        {"a killing blow leaves 0",
         10,
         4,
         [](HealthComponent& h) { h.Decrease(9, true); },
         10,
         0,
         {"decreased 4 0 10", "died"}},
        {"the dead take no more", 10, 0, [](HealthComponent& h) { h.Decrease(1, true); }, 10, 0, {}},
        {"negative decrease", 10, 5, [](HealthComponent& h) { h.Decrease(-1, true); }, 10, 5, {}},
        {"increase stops at max", 10, 8, [](HealthComponent& h) { h.Increase(5); }, 10, 10, {"increased 8 10 10"}},
        {"increase at full", 10, 10, [](HealthComponent& h) { h.Increase(5); }, 10, 10, {}},
        {"increase when dead", 10, 0, [](HealthComponent& h) { h.Increase(5); }, 10, 0, {}},
        {"raise max", 10, 4, [](HealthComponent& h) { h.IncreaseMaxHealth(5); }, 15, 9, {"max increased 4 9 10 15"}},
        {"raise max when dead",
         10,
         0,
         [](HealthComponent& h) { h.IncreaseMaxHealth(5); },
         15,
         5,
         {"max increased 0 5 10 15"}},
        {"lower max", 10, 8, [](HealthComponent& h) { h.DecreaseMaxHealth(3); }, 7, 5, {"max decreased 8 5 10 7"}},
        {"lowering max never kills",
         8,
         5,
         [](HealthComponent& h) { h.DecreaseMaxHealth(10); },
         1,
         1,
         {"max decreased 5 1 8 1"}},
        {"negative max change", 10, 5, [](HealthComponent& h) { h.DecreaseMaxHealth(-2); }, 10, 5, {}},
        {"revive when dead", 10, 0, [](HealthComponent& h) { h.Revive(); }, 10, 10, {"revived"}},
        {"revive when alive", 10, 3, [](HealthComponent& h) { h.Revive(); }, 10, 3, {}},
    };
    HealthComponent& health = SceneObject::Create("target").Add<HealthComponent>();
    HealthLog log{health};
    for (const Step& step : steps) {
        // Raises none of the logged events, or they would show up in the step's list. It also
        // brings the component back from a death in the row before.
        health.Initialize(step.max, step.current);
        step.operation(health);
        EXPECT_EQ(health.Max(), step.maxAfter) << step.name;
        EXPECT_EQ(health.Current(), step.currentAfter) << step.name;
        EXPECT_EQ(log.Take(), step.events) << step.name;
    }
}

TEST_F(HealthComponentTest, DeathIsJudgedOnTheHealthThatListenersLeave) {
    HealthComponent& health = SceneObject::Create("hero").Add<HealthComponent>();
    health.Initialize(10, 3);
    EXPECT_TRUE(health.IsInitialized());
    int deaths = 0;
    health.OnDied.Add(this, [&] { ++deaths; });
    const ListenerId rescue =
        health.OnHealthDecreased.Add(this, [&](float, float, float) { health.SetCurrent(health.Max()); });

    // 3 - 5 leaves 0, but the listener refills health to 10 before the component checks for death,
    // so OnDied stays silent.
    health.Decrease(5, true);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(health.Current(), 10);

    // With the rescue gone, 10 - 50 stays at 0 and the same kind of blow now kills.
    health.OnHealthDecreased.Remove(rescue);
    health.Decrease(50, true);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace rm
