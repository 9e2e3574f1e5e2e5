/*
 * Takes a hero's health through hits, a heal, death and revival and checks what the bar and the
 * hurt glow make of it. The fixture wires both widgets to one health component while the canvas is
 * still inactive and only then calls `Start`, so their hooks find the references set. The tests
 * change the health, read fills, text and alpha, and move time on with `RunFor` wherever a widget
 * animates.
 */
#include "runui/hud/health_ui.h"

#include "combat/damage/health_component.h"
#include "engine/canvas/canvas_group.h"
#include "hud_fixture.h"
#include "runui/hud/damage_ui.h"

namespace rm {
namespace {

constexpr float hold = 0.3f;
constexpr float drain = 0.4f;

/// The hero's health at 100 of 100, with his bar and the hurt glow listening.
class HealthUITest : public HudTest {
protected:
    HealthUITest() {
        SceneObject& heroObject = SceneObject::Create("hero");
        hero = heroObject.Add<HealthComponent>();
        hero->Initialize(100, 100);
        bar = Add<HealthUI>("bar");
        bar->canvasRectTransform = &canvas.Layout();
        bar->canvasGroup = canvas.Add<CanvasGroup>();
        bar->fillBarMain = AddImage("main");
        bar->fillBarLagged = AddImage("lagged");
        bar->text = AddText("number");
        bar->healthComponent = hero;
        bar->playerTransform = heroObject;
        bar->syncDrainHoldDuration = hold;
        bar->syncDrainDuration = drain;
        glow = Add<DamageUI>("glow");
        glow->fxGlowBorderDamage = AddImage("border");
        glow->healthComponent = hero;
        Start();
    }

    float Main() const { return bar->fillBarMain->fillAmount; }
    float Lagged() const { return bar->fillBarLagged->fillAmount; }

    Ref<HealthComponent> hero;
    Ref<HealthUI> bar;
    Ref<DamageUI> glow;
};

TEST_F(HealthUITest, AHitDropsTheBarAtOnceAndThePaleFillDrainsAfterAHold) {
    EXPECT_EQ(bar->text->Content(), "100");
    hero->Decrease(20, true);
    EXPECT_FLOAT_EQ(Main(), 0.8f);
    EXPECT_EQ(bar->text->Content(), "80");
    // 0.3 s of hold and half of the 0.4 s drain come to 0.5 s, which catches the pale fill
    // somewhere between 1 and 0.8.
    RunFor(hold + drain / 2);
    const float halfway = Lagged();
    EXPECT_GT(halfway, 0.8f);
    EXPECT_LT(halfway, 1);

    hero->Decrease(20, true);
    EXPECT_FLOAT_EQ(Main(), 0.6f) << "The second hit drops the bar at once too";
    // 0.24 s is shorter than the 0.3 s hold, so the pale fill may not have moved yet.
    RunFor(hold * 0.8);
    EXPECT_FLOAT_EQ(Lagged(), halfway) << "The hold starts again, from where the drain had got to";
    RunFor(hold + drain);
    EXPECT_FLOAT_EQ(Lagged(), 0.6f);
}

TEST_F(HealthUITest, AHealMovesBothFillsAtOnce) {
    hero->Decrease(50, true);
    // Still inside the hold, so the heal to 80 has to bring the pale fill down to 0.8 without
    // waiting for the drain.
    RunFor(0.1);
    hero->Increase(30);
    EXPECT_FLOAT_EQ(Main(), 0.8f);
    EXPECT_FLOAT_EQ(Lagged(), 0.8f);
    EXPECT_EQ(bar->text->Content(), "80");
}

TEST_F(HealthUITest, DeathHidesTheBarAndTheFightShowsItAgain) {
    bar->Show();
    // More damage than he has health. The alpha is read with no frame in between, so the bar must
    // hide within the call.
    hero->Decrease(200, true);
    EXPECT_EQ(bar->canvasGroup->alpha, 0);
    hero->Revive();
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(bar->text->Content(), "100");
    bar->ShowAnimating(0.2f);
    RunFor(0.3);
    EXPECT_EQ(bar->canvasGroup->alpha, 1);
}

TEST_F(HealthUITest, EveryHitLightsTheGlowWhichFadesAway) {
    Image& border = *glow->fxGlowBorderDamage;
    EXPECT_FALSE(border.IsEnabled());
    hero->Decrease(10, true);
    EXPECT_TRUE(border.IsEnabled());
    EXPECT_FLOAT_EQ(border.color.a, DamageUI::flashAlpha);
    RunFor(1.5);
    hero->Decrease(10, true);
    // The frame lets the fade take a little off the new flash, hence a lower bound and not
    // `flashAlpha` itself.
    RunFrames();
    EXPECT_GT(border.color.a, 0.6f) << "A new hit lights it again";
    RunFor(DamageUI::fadeSeconds + 0.1);
    EXPECT_FALSE(border.IsEnabled());
}

}  // namespace
}  // namespace rm
