/*
 * Follows the boss display through real fights: bosses are hit, healed and left to reach frenzy,
 * and the bars, text, icon and canvas are read after each step. The fixture wires the display by
 * hand from plain images and a text. ShowNewBoss then makes a boss current, lets it arrive and
 * shows the bar, and calling it twice in a test covers the change from one boss to the next.
 */
#include "runui/boss/boss_fight_ui.h"
#include "../../run/boss/boss_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "run/boss/boss_fight.h"

namespace rm {
namespace {

class BossFightUITest : public BossTest {
protected:
    BossFightUITest() {
        Localization::Load();
        SceneObject& root = SceneObject::Create("ui");
        // Wired whole before the display wakes, as it reads its icon at once.
        root.SetActive(false);
        const Builder ui{root};
        ui.Size({1, 1});
        canvas = &ui.Add<Canvas>();
        const Builder plate = ui.Box("plate");
        icon = &plate.Box("icon").Add<Image>();
        icon->sprite = &calm;
        health = &plate.Box("health").Add<Image>();
        fury = &plate.Box("fury").Add<Image>();
        text = &plate.Box("text").Add<Text>();
        display = &plate.Add<BossFightUI>();
        display->canvas = canvas;
        display->bossIconImage = icon;
        display->healthFillBarImage = health;
        display->healthText = text;
        display->furyFillBarImage = fury;
        display->furyBossIconSprite = &furious;
        // Starts hidden, so an enabled canvas later proves that ShowHealthBar turned it on.
        canvas->SetEnabled(false);
        root.SetActive(true);
    }

    Boss& ShowNewBoss(int health = 200) {
        // Here health is the parameter, which hides the image member of the same name.
        Boss& boss = MakeBoss(health);
        // ShowHealthBar is given no boss, so the current one has to be set before it is called.
        BossFight::boss = &boss;
        Arrive(boss);
        display->ShowHealthBar();
        return boss;
    }

    const Sprite& calm = Sprite::Get("icons/boss");
    const Sprite& furious = Sprite::Get("icons/boss_fury");
    Ref<Canvas> canvas;
    Ref<Image> icon, health, fury;
    Ref<Text> text;
    Ref<BossFightUI> display;
};

TEST_F(BossFightUITest, HealthShowsItsShareAfterAHitAndHealingMovesOnlyTheBar) {
    Boss& boss = ShowNewBoss(200);
    EXPECT_TRUE(canvas->IsEnabled());
    Hit(boss, 50);
    // 150 of 200 is 0.75. Healing by 20 gives 170, or 0.85 on the bar, while the text keeps its
    // value from the last hit. The final hit takes exactly the remaining 170.
    EXPECT_FLOAT_EQ(health->fillAmount, 0.75f);
    EXPECT_EQ(text->Content(), "75.0%");
    boss.healthComponent->Increase(20);
    EXPECT_FLOAT_EQ(health->fillAmount, 0.85f);
    EXPECT_EQ(text->Content(), "75.0%");
    Hit(boss, 170);
    EXPECT_FALSE(canvas->IsEnabled()) << "the display goes with the boss";
}

TEST_F(BossFightUITest, FuryFillsEveryThirdFrameUntilFullWhenTheIconTurnsFuriousOnce) {
    Boss& boss = ShowNewBoss();
    std::vector<float> fills;
    for (int i = 0; i < 6; ++i) {
        RunFrames();
        fills.push_back(fury->fillAmount);
        // On frames that are not a multiple of the interval the fill must equal the previous
        // sample; the first sample is compared with 0.
        if (Time::FrameCount() % BossFightUI::furyFrameInterval != 0) {
            EXPECT_EQ(fills.size() > 1 ? fills[fills.size() - 2] : 0, fills.back()) << "moved on frame " << i;
        }
    }
    EXPECT_GT(fills.back(), 0);
    RunFor(frenzySeconds);
    EXPECT_FLOAT_EQ(fury->fillAmount, 1);
    // The icon changes some time after the bar is full, hence the extra half second.
    RunFor(0.5);
    EXPECT_EQ(icon->sprite, &furious);
    EXPECT_TRUE(boss.FrenzyMode());
}

TEST_F(BossFightUITest, ASecondBossOfTheRunStartsFromItsOwnFullBars) {
    Boss& first = ShowNewBoss(100);
    Hit(first, 60);
    // Brings the first boss to full fury, so the checks on the second one would catch a leftover
    // bar or icon.
    RunFor(frenzySeconds + 0.5);
    ASSERT_EQ(icon->sprite, &furious);
    Hit(first, 40);
    ASSERT_FALSE(canvas->IsEnabled());

    Boss& second = ShowNewBoss(400);
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_FLOAT_EQ(health->fillAmount, 1);
    EXPECT_EQ(text->Content(), "100.0%");
    // Allows a little fury, as some may already have built up since the new boss arrived.
    EXPECT_LT(fury->fillAmount, 0.1f);
    EXPECT_EQ(icon->sprite, &calm);
    Hit(second, 100);
    EXPECT_EQ(text->Content(), "75.0%") << "the bar follows the new boss";
    // Stirs the old boss's health while the new one stands at 300 of 400. A display still
    // listening to the old boss would move off 0.75.
    first.healthComponent->Revive();
    EXPECT_FLOAT_EQ(health->fillAmount, 0.75f) << "and no longer the old one";
}

}  // namespace
}  // namespace rm
