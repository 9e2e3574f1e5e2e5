/*
 * Checks the numbers and colours on the hero's stat tabs against the health component and stat
 * container behind them. Health and attack tabs follow their sources and count towards a new value
 * over several frames, except that health jumps at once in battle mode. A separate colour widget
 * shares the attack tab's text and tints it while a shop buff is on the stat. The tests change
 * only the sources or the mode and then read the text, fill or colour.
 */
#include <memory>

#include "combat/damage/health_component.h"
#include "engine/core/color.h"
#include "hud_fixture.h"
#include "runui/hud/attack_stat_color_ui.h"
#include "runui/hud/stat_tab_health_ui.h"
#include "runui/hud/stat_tab_ui.h"
#include "stats/stat_container_so.h"
#include "stats/stat_modifier.h"

namespace rm {
namespace {

using Type = StatModifierType;

/// The hero's stat tabs over his health and his attack of 10.
class StatTabsTest : public HudTest {
protected:
    StatTabsTest() {
        hero = SceneObject::Create("hero").Add<HealthComponent>();
        hero->Initialize(100, 100);
        health = Add<StatTabHealthUI>("health");
        health->healthText = AddText("health text");
        health->healthFillImage = AddImage("health fill");
        health->healthComponent = hero;
        attackTab = Add<StatTabUI>("attack");
        attackTab->statText = AddText("attack text");
        attackTab->statContainer = stats;
        attackTab->statType = attackType;
        colour = Add<AttackStatColorUI>("attack colour");
        colour->statText = attackTab->statText;
        colour->statContainer = stats;
        colour->attackStatType = attackType;
        Start();
    }

    // Both buffs get the same numbers and differ only in `source`, so the colour can depend on
    // nothing else about them.
    static std::shared_ptr<StatModifier> Buff(const char* source) {
        return std::make_shared<StatModifier>(100, 0.2f, Type::PERCENT_COMPOUND, source);
    }

    StatTypeSO attackType{"attack"};
    StatContainerSO stats{"hero stats"};
    // Declared after `attackType` and `stats` because its initialiser uses both, and members are
    // initialised in the order of declaration.
    Stat& attack = stats.AddStat(&attackType, 10);
    Ref<HealthComponent> hero;
    Ref<StatTabHealthUI> health;
    Ref<StatTabUI> attackTab;
    Ref<AttackStatColorUI> colour;
};

TEST_F(StatTabsTest, HealthReadsCurrentOverMaximumRoundedHalfToEven) {
    const struct {
        float current, max;
        // The halves tell the rounding apart: 12.5 goes down to the even 12 and 13.5 up to the
        // even 14, where rounding half up would give 13 and 14. In the last case both sides go
        // from 99.5 to 100.
        const char* text;
    } cases[] = {{12.5f, 100, "12/100"}, {13.5f, 100, "14/100"}, {99.5f, 99.5f, "100/100"}};
    for (const auto& [current, max, text] : cases) EXPECT_EQ(StatTabHealthUI::HealthText(current, max), text);
}

TEST_F(StatTabsTest, BetweenFightsHealthCountsToItsNewValueAndInAFightItJumps) {
    EXPECT_EQ(health->healthText->Content(), "100/100");
    hero->Decrease(40, true);
    RunFrames();
    EXPECT_EQ(health->healthText->Content(), "100/100") << "Punched first, then counted";
    // The punch and the count run one after the other, so the wait is the sum of both and a small
    // margin.
    RunFor(StatTabHealthUI::punchSeconds + StatTabHealthUI::countSeconds + 0.05);
    EXPECT_EQ(health->healthText->Content(), "60/100");
    EXPECT_FLOAT_EQ(health->healthFillImage->fillAmount, 0.6f);

    health->SetBattleMode(true);
    // No frame runs before the text is read, so in battle mode it has to change inside the call.
    hero->Decrease(10, true);
    EXPECT_EQ(health->healthText->Content(), "50/100");
    // A higher maximum brings the same amount of current health: 50 of 100 becomes 70 of 120.
    hero->IncreaseMaxHealth(20);
    EXPECT_EQ(health->healthText->Content(), "70/120");
}

TEST_F(StatTabsTest, AStatCountsUpToItsNewValue) {
    EXPECT_EQ(attackTab->statText->Content(), "10");
    // 10 and 90 make 100. One frame later the text must not say so yet, which proves that it
    // counts.
    attack.AddModifier(std::make_shared<StatModifier>(0, 90, Type::ADD, "talent"));
    RunFrames();
    EXPECT_NE(attackTab->statText->Content(), "100");
    RunFor(StatTabUI::countSeconds + 0.05);
    EXPECT_EQ(attackTab->statText->Content(), "100");
}

TEST_F(StatTabsTest, TheAttackStaysGreenUntilBothShopBuffsAreGone) {
    const auto nextFight = Buff(AttackStatColorUI::nextAttackUpSource);
    const auto lowHealth = Buff(AttackStatColorUI::attackUpAtLowHealthSource);
    attack.AddModifier(std::make_shared<StatModifier>(0, 1, Type::ADD, "talent"));
    EXPECT_EQ(colour->statText->color, Color::White()) << "Other modifiers are no buff";
    attack.AddModifier(nextFight);
    attack.AddModifier(lowHealth);
    EXPECT_EQ(colour->statText->color, AttackStatColorUI::buffColor);
    // The other buff is still on, so the text stays green. A widget that turned white at the first
    // removal would fail here.
    attack.RemoveModifier(nextFight);
    EXPECT_EQ(colour->statText->color, AttackStatColorUI::buffColor);
    attack.RemoveModifier(lowHealth);
    EXPECT_EQ(colour->statText->color, Color::White());
}

}  // namespace
}  // namespace rm
