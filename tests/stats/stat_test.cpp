/*
 * Checks how a Stat works out its current value from a base and a sorted list of modifiers, and
 * what it tells its listeners when that list changes. Modifiers are shared pointers: one can sit
 * in several stats, or twice in one, and it keeps track of the stats it affects so that a change
 * of value can reach them. The tests therefore look at both sides, the value and events of the
 * stat and the affected count of the modifier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stats/stat.h"

namespace rm {
namespace {

using Type = StatModifierType;

// Makes a new object at every call. Stats tell modifiers apart by identity, so a test that removes
// one later has to keep the pointer.
std::shared_ptr<StatModifier> Modifier(int order, float value, Type type, std::string source = "test") {
    return std::make_shared<StatModifier>(order, value, type, std::move(source));
}

/// Records what a stat tells its listeners, in the order it tells it.
class StatListener : public Trackable {
public:
    // Hears events from here on. Tests that create it after adding modifiers do so to leave those
    // additions out of the record.
    explicit StatListener(Stat& stat) {
        stat.onCurrentValueModified.Add(
            this, [this](float from, float to) { heard.push_back("value " + Number(from) + " -> " + Number(to)); });
        stat.onStatModifierAdded.Add(this,
                                     [this](const Stat::Modifier& m) { heard.push_back("added " + m->SourceId()); });
        stat.onStatModifierRemoved.Add(
            this, [this](const Stat::Modifier& m) { heard.push_back("removed " + m->SourceId()); });
    }

    // Empties the record as it returns it, so the next check sees just what happened since.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    static std::string Number(float value) { return fmt::format("{}", value); }

    std::vector<std::string> heard;
};

class StatTest : public testing::Test {
protected:
    StatTypeSO attackType{"attack"};
    StatTypeSO healthType{"health"};
    Stat attack{&attackType, 10};
    Stat health{&healthType, 100};
};

// One row of the table below; a modifier is given as order, value and type.
struct Arithmetic {
    const char* name;
    float base;
    std::vector<std::tuple<int, float, Type>> modifiers;  // In the order they are added.
    float expected;
};

// Neighbouring PERCENT_AGGREGATE modifiers are summed and applied as one factor: (10 + 5) x (1 +
// 0.1 + 0.2) = 19.5, + 3 = 22.5. PERCENT_COMPOUND ones multiply one after the other, which gives
// 22.8 from the same numbers. A type the stat does not know leaves the value as it was.
TEST_F(StatTest, AppliesModifiersInOrderWithAggregateRuns) {
    const std::vector<Arithmetic> cases = {
        {"none", 10, {}, 10},
        {"add then aggregate run",
         10,
         {{10, 5, Type::ADD},
          {20, 0.1f, Type::PERCENT_AGGREGATE},
          {21, 0.2f, Type::PERCENT_AGGREGATE},
          {30, 3, Type::ADD}},
         22.5f},
        // 15 x 1.1 = 16.5, x 1.2 = 19.8, + 3.
        {"compound instead",
         10,
         {{10, 5, Type::ADD},
          {20, 0.1f, Type::PERCENT_COMPOUND},
          {21, 0.2f, Type::PERCENT_COMPOUND},
          {30, 3, Type::ADD}},
         22.8f},
        // Sorted by order whatever the order of adding: (10 + 5) x 2, not 10 x 2 + 5.
        {"added out of order", 10, {{20, 1, Type::PERCENT_COMPOUND}, {10, 5, Type::ADD}}, 30},
        // An ADD between two aggregates splits the run: 10 x 1.1 = 11, + 4 = 15, x 1.2 = 18.
        {"split run",
         10,
         {{1, 0.1f, Type::PERCENT_AGGREGATE}, {2, 4, Type::ADD}, {3, 0.2f, Type::PERCENT_AGGREGATE}},
         18},
        // A run is adjacency in the sorted list, whatever the gap between orders: 10 x (1 + 0.5 - 0.2).
        {"run over an order gap", 10, {{90, -0.2f, Type::PERCENT_AGGREGATE}, {5, 0.5f, Type::PERCENT_AGGREGATE}}, 13},
        {"negative percent", 50, {{0, -0.2f, Type::PERCENT_COMPOUND}}, 40},
        {"unknown type skipped", 10, {{0, 7, static_cast<Type>(9)}, {1, 2, Type::ADD}}, 12},
    };
    for (const Arithmetic& c : cases) {
        Stat stat{&attackType, c.base};
        for (const auto& [order, value, type] : c.modifiers) stat.AddModifier(Modifier(order, value, type));
        EXPECT_FLOAT_EQ(stat.CurrentValue(), c.expected) << c.name;
        // With no candidate the forecast must agree with the stored value, which ties the two
        // calculations together.
        EXPECT_FLOAT_EQ(stat.CalculateFutureValue(nullptr), c.expected) << c.name;
    }
}

TEST_F(StatTest, ArithmeticIsSinglePrecisionInTheWrittenOrder) {
    // 0.1f + 0.2f summed first, in floats, then one multiplication: the exact float the game must show.
    attack.Initialize(3);
    attack.AddModifier(Modifier(0, 0.1f, Type::PERCENT_AGGREGATE));
    attack.AddModifier(Modifier(1, 0.2f, Type::PERCENT_AGGREGATE));
    // Compares exactly on purpose. EXPECT_FLOAT_EQ allows a few units in the last place and could
    // let a different order of operations pass.
    EXPECT_EQ(attack.CurrentValue(), 3.0f * ((0.1f + 0.2f) + 1.0f));
}

// A value event is sent when the result differs, and it comes before the event for the modifier
// itself. Adding zero leaves 10 at 10, so it reports the addition alone.
TEST_F(StatTest, TellsListenersOfAddsRemovalsAndRealChangesOnly) {
    StatListener listener{attack};
    EXPECT_EQ(attack.LastModifierOrder(), 0);

    const auto zero = Modifier(4, 0, Type::ADD, "zero");
    attack.AddModifier(zero);
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"added zero"}));
    // Despite its name, LastModifierOrder gives one past the highest order, 4 + 1 here and 10 + 1
    // below, and 0 when there are no modifiers.
    EXPECT_EQ(attack.LastModifierOrder(), 5);

    const auto bonus = Modifier(10, 5, Type::ADD, "bonus");
    attack.AddModifier(bonus);
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"value 10 -> 15", "added bonus"}));
    EXPECT_EQ(attack.LastModifierOrder(), 11);

    // Same order, value, type and source, yet a different object, so nothing is removed and no
    // event is sent.
    EXPECT_FALSE(attack.RemoveModifier(Modifier(10, 5, Type::ADD, "bonus"))) << "an equal modifier is not the same";
    EXPECT_TRUE(listener.Take().empty());

    EXPECT_TRUE(attack.RemoveModifier(bonus));
    EXPECT_TRUE(attack.RemoveModifier(zero));
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"value 15 -> 10", "removed bonus", "removed zero"}));
    EXPECT_EQ(attack.CurrentValue(), 10);
    EXPECT_EQ(attack.LastModifierOrder(), 0);
    // Already taken off above, so a second removal finds nothing and returns false.
    EXPECT_FALSE(attack.RemoveModifier(zero));
}

// The three ways of removing must cope with an empty list and stay silent, since the value does
// not move from 10.
TEST_F(StatTest, RemovingFromAStatThatNeverHadModifiersReportsNothingRemoved) {
    StatListener listener{attack};
    EXPECT_FALSE(attack.RemoveModifier(Modifier(0, 1, Type::ADD)));
    attack.RemoveAllModifiersFromSource("test");
    attack.RemoveAllModifiers();
    EXPECT_TRUE(listener.Take().empty());
    EXPECT_EQ(attack.FindModifier("test"), nullptr);
}

// The stat starts at 10 + 1 + 2 + 4 + 8 = 25. Removing by source takes off 1 and 4 in one go, so
// listeners hear 25 -> 20 and never a value in between. Ids are compared with case, which leaves
// "Talent" in place.
TEST_F(StatTest, RemovesEverySourceModifierByExactIdAndRecalculatesOnce) {
    attack.AddModifier(Modifier(10, 1, Type::ADD, "talent"));
    attack.AddModifier(Modifier(20, 2, Type::ADD, "game_shop"));
    attack.AddModifier(Modifier(30, 4, Type::ADD, "talent"));
    attack.AddModifier(Modifier(40, 8, Type::ADD, "Talent"));
    EXPECT_EQ(attack.FindModifier("talent")->Order(), 10);
    StatListener listener{attack};

    attack.RemoveAllModifiersFromSource("talent");
    // Listeners of the removals already read the new value.
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"value 25 -> 20", "removed talent", "removed talent"}));
    EXPECT_EQ(attack.FindModifier("talent"), nullptr);
    EXPECT_EQ(attack.FindModifier("Talent")->Order(), 40);

    attack.RemoveAllModifiersFromSource("nobody");
    EXPECT_TRUE(listener.Take().empty());

    // Unlike removal by source, this sends the change of value and no event for the modifiers
    // dropped. A listener that counts modifiers by their events would miss them.
    attack.RemoveAllModifiers();
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"value 20 -> 10"})) << "no removal events";
    EXPECT_EQ(attack.LastModifierOrder(), 0);
}

TEST_F(StatTest, ASharedModifierRecalculatesEveryStatThatHoldsIt) {
    const auto shared = Modifier(0, 0.5f, Type::PERCENT_COMPOUND, "gate");
    attack.AddModifier(shared);
    health.AddModifier(shared);
    ASSERT_EQ(attack.CurrentValue(), 15);
    ASSERT_EQ(health.CurrentValue(), 150);

    // The flag makes the modifier recalculate the stats that hold it: 10 x (1 + 1) = 20 and 100 x
    // (1 + 1) = 200.
    shared->SetValue(1, true);
    EXPECT_EQ(attack.CurrentValue(), 20);
    EXPECT_EQ(health.CurrentValue(), 200);

    // Without the flag the stats stay stale until something recalculates them.
    shared->AddValue(1, false);
    EXPECT_EQ(attack.CurrentValue(), 20);
    // The modifier's value is now 2, so attack becomes 10 x (1 + 2) = 30. The call refreshes this
    // stat alone, and health keeps its old 200.
    attack.OnStatModifierChanged();
    EXPECT_EQ(attack.CurrentValue(), 30);
    EXPECT_EQ(health.CurrentValue(), 200);

    // Removal recalculates health and unlinks it, so the change to 0 that follows reaches attack
    // alone.
    health.RemoveModifier(shared);
    shared->SetValue(0, true);
    EXPECT_EQ(health.CurrentValue(), 100);
    EXPECT_EQ(attack.CurrentValue(), 10);
    EXPECT_EQ(shared->AffectedStatCount(), 1);
}

// The stat's link to the modifier has to last as long as one occurrence is left. If the first
// removal cut it, SetValue would not reach the stat and the value would stay at 15 instead of 10 +
// 1 = 11.
TEST_F(StatTest, AModifierAddedTwiceCountsTwiceAndStaysLiveUntilBothAreOff) {
    const auto bonus = Modifier(0, 5, Type::ADD);
    attack.AddModifier(bonus);
    attack.AddModifier(bonus);
    EXPECT_EQ(attack.CurrentValue(), 20);

    attack.RemoveModifier(bonus);
    EXPECT_EQ(attack.CurrentValue(), 15);
    bonus->SetValue(1, true);
    EXPECT_EQ(attack.CurrentValue(), 11) << "the remaining occurrence still follows its value";

    attack.RemoveModifier(bonus);
    EXPECT_EQ(bonus->AffectedStatCount(), 0);
}

// Initialize replaces the base and empties the list in one step, heard as a single change from 15
// to 20 with no removal event. The modifier must drop its link too, or a later change of its value
// would still reach a stat that no longer holds it.
TEST_F(StatTest, InitializeDropsModifiersSilentlyAndTheyForgetTheStat) {
    const auto bonus = Modifier(0, 5, Type::ADD);
    attack.AddModifier(bonus);
    StatListener listener{attack};

    attack.Initialize(20);
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"value 15 -> 20"}));
    EXPECT_EQ(attack.BaseValue(), 20);
    EXPECT_TRUE(attack.GetModifiers().empty());
    EXPECT_EQ(bonus->AffectedStatCount(), 0);
}

TEST_F(StatTest, FutureValueChangesNothing) {
    attack.AddModifier(Modifier(10, 0.5f, Type::PERCENT_COMPOUND));
    StatListener listener{attack};
    const auto candidate = Modifier(0, 10, Type::ADD);
    // The candidate is placed by its order, ahead of the percentage: (10 + 10) x 1.5 = 30. Put at
    // the end it would give 10 x 1.5 + 10 = 25.
    EXPECT_EQ(attack.CalculateFutureValue(candidate), 30);
    EXPECT_EQ(attack.CurrentValue(), 15);
    EXPECT_EQ(attack.GetModifiers().size(), 1u);
    // A forecast must not link the candidate to the stat, or changing it later would recalculate a
    // stat that never took it on.
    EXPECT_EQ(candidate->AffectedStatCount(), 0);
    EXPECT_TRUE(listener.Take().empty());
    EXPECT_EQ(Stat(&healthType, 7).CalculateFutureValue(nullptr), 7);
}

// Copying takes over order, source, type and value but not the links to stats. That is why setting
// the copy to 100 with the flag on leaves attack at 10 + 3 = 13.
TEST_F(StatTest, ACopiedTemplateIsANewModifierThatNoStatHolds) {
    const auto live = Modifier(20, 3, Type::ADD, "slot");
    attack.AddModifier(live);
    StatModifier copy = *live;
    EXPECT_EQ(copy.ToString(), "Order: 20 | SourceID: slot | StatModifierType: ADD | Value: 3");
    EXPECT_EQ(copy.AffectedStatCount(), 0);
    EXPECT_EQ(live->CompareTo(copy), 0);
    copy.SetValue(100, true);
    EXPECT_EQ(attack.CurrentValue(), 13);
    // The comparison goes by order: 20 comes before 25, hence -1.
    EXPECT_EQ(live->CompareTo(StatModifier(25, 0, Type::ADD, "")), -1);
}

// The text follows the calculation step by step. An aggregate run appears as one step with its
// summed factor, 15 x 1.3 = 19.5, and lists the sources of the run beneath it with their own
// values.
TEST_F(StatTest, DebugTextShowsEachStepWithItsSources) {
    EXPECT_EQ(attack.ToString(),
              "<b><color=white>StatType attack</color></b>\nBase Value: <color=yellow>10</color>\n<i>No modifiers</i>\n"
              "<b><color=lime>Final Value: 10</color></b>");

    attack.AddModifier(Modifier(1, 5, Type::ADD, "talent"));
    attack.AddModifier(Modifier(2, 0.1f, Type::PERCENT_AGGREGATE, "grade"));
    attack.AddModifier(Modifier(3, 0.2f, Type::PERCENT_AGGREGATE, "shop"));
    const std::string text = attack.ToString();
    EXPECT_NE(text.find("<color=yellow>10</color> <color=cyan>+</color> <color=orange>5</color> <color=cyan>=</color> "
                        "<color=yellow>15</color>\n\t\t<color=grey>talent (5)</color>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<color=orange>1.3</color> <color=cyan>=</color> <color=yellow>19.5</color>\n"
                        "\t\t<color=grey>grade (0.1)</color>\n\t\t<color=grey>shop (0.2)</color>"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("Final Value: 19.5</color></b>")) << text;
}

}  // namespace
}  // namespace rm
