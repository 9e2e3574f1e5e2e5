#include "runui/hud/combat_text.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace rm {
namespace {

void BuildText(Builder root) {
    root.Add<CombatText>().textMesh = &root.Add<WorldText>();
}

/// A pool of floating texts, as the fight borrows them.
class CombatTextTest : public EngineTest {
protected:
    CombatTextTest() {
        SceneObject& object = SceneObject::Create("texts");
        pool = object.Add<ObjectPoolCombatText>();
        pool->itemTemplate = &text;
        RunFrames();
    }
    ~CombatTextTest() override {
        Destroy(pool->Object());
        RunFrames();
    }

    CombatText& Borrow(Vec3 at) {
        CombatText& borrowed = *pool->Get();
        borrowed.SetPosition(at);
        return borrowed;
    }

    const Template text{"text", BuildText};
    Ref<ObjectPoolCombatText> pool;
};

TEST_F(CombatTextTest, TheColourSaysWhatKindOfHitItWas) {
    const struct {
        bool critical, dodge;
        Color color;
    } cases[] = {{false, false, Color::White()},
                 {true, false, CombatText::CRITICAL_COLOR},
                 {false, true, CombatText::DODGE_COLOR},
                 {true, true, CombatText::DODGE_COLOR}};
    for (const auto& [critical, dodge, color] : cases) {
        CombatText& shown = Borrow({0, 0, 0});
        shown.AnimateEnemy(critical, dodge, {0, 0}, {1, 1});
        EXPECT_EQ(shown.textMesh->color, color) << critical << dodge;
        RunFor(1);
    }
}

TEST_F(CombatTextTest, ACriticalDodgeMovesAsACriticalAndTheTextGoesBackToItsPool) {
    CombatText& shown = Borrow({1, 2, 0});
    EXPECT_TRUE(shown.IsEnabled()) << "The pool switches the label on as it lends it";
    shown.SetText("-{0}", 12.5f);
    EXPECT_EQ(shown.textMesh->Content(), "-12");
    shown.AnimateEnemy(true, true, {0.5f, 0.5f}, {1, 1});
    RunFor(0.25);
    EXPECT_GT(shown.Object().LocalScale().x, 2.3f) << "The critical's bigger burst";
    EXPECT_NEAR(shown.Object().Position().x, 1.5f, 0.05f);
    EXPECT_EQ(pool->CountInactive(), 0);
    RunFor(0.7);
    EXPECT_FALSE(shown.IsEnabled());
    EXPECT_EQ(pool->CountInactive(), 1) << "Back in its pool once faded";
    EXPECT_EQ(&Borrow({0, 0, 0}), &shown);
}

TEST_F(CombatTextTest, ATextOverTheHeroRisesAndAnimatingItAgainStartsOver) {
    CombatText& shown = Borrow({0, -7, 0});
    shown.AnimatePlayer(Color{0, 1, 0, 1});
    RunFor(0.2);
    constexpr Color hurt{1, 0, 0, 1};
    shown.AnimatePlayer(hurt, 1);
    EXPECT_EQ(shown.textMesh->color, hurt);
    const float from = shown.Object().Position().y;
    RunFor(0.45);
    EXPECT_NEAR(shown.Object().Position().y, from + 1, 0.02f);
    RunFor(0.3);
    EXPECT_EQ(pool->CountInactive(), 1) << "Released once, by the animation that finished";
}

/// A quick run of hits on one spot, as a boss takes them: each number stands within the hop's ranges, and clear of the
/// others still showing.
TEST_F(CombatTextTest, QuickHitsOnOneSpotStandApartWithinTheHopsRanges) {
    constexpr MinMaxRange across{-2.4f, 2.4f};
    constexpr MinMaxRange up{-0.5f, 0.9f};
    constexpr Vec3 struck{0, 3, 0};
    /// The widest digits of the game's font stand this wide, in parts of the font size.
    constexpr float digitWidth = 0.6f;
    std::vector<Ref<CombatText>> shown;
    for (int hit = 0; hit < 6; ++hit) {
        CombatText& number = Borrow(struck);
        number.textMesh->style.fontSize = 0.32f;
        number.SetText("-{0}", 128);
        number.AnimateEnemy(false, false, across, up);
        shown.emplace_back(number);
    }
    RunFor(0.26);
    std::vector<Rect> boxes;
    for (const Ref<CombatText>& number : shown) {
        const Vec3 hop = number->Object().Position() - struck;
        EXPECT_GE(hop.x, across.min);
        EXPECT_LE(hop.x, across.max);
        EXPECT_GE(hop.y, up.min);
        EXPECT_LE(hop.y, up.max);
        const float size = number->textMesh->style.fontSize * number->Object().LocalScale().x;
        const Vec2 half = Vec2(digitWidth * size * 4, size) / 2.0f;
        boxes.push_back({Vec2(hop) - half, Vec2(hop) + half});
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const bool apart = boxes[a].max.x <= boxes[b].min.x || boxes[b].max.x <= boxes[a].min.x ||
                               boxes[a].max.y <= boxes[b].min.y || boxes[b].max.y <= boxes[a].min.y;
            EXPECT_TRUE(apart) << "numbers " << a << " and " << b << " stand on one another";
        }
    }
    RunFor(1);
}

/// A big critical struck near the view's top right corner, whose hop would carry it out, swells past its size and
/// springs; each frame, the whole of it stays in view, the hop pulled in and never swung out over the edge.
TEST_F(CombatTextTest, ACriticalAtTheCornerOfTheViewStaysWholeInIt) {
    SceneObject& eye = SceneObject::Create("camera");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>();
    RunFrames();
    const Rect view = Camera::Main()->ViewRect();
    CombatText& shown = Borrow({view.max.x - 1.5f, view.max.y - 2.5f, 0});
    shown.SetText("-{0}", 1280);
    shown.AnimateEnemy(true, false, {1, 1}, {2, 2});
    /// The widest digits of the game's font stand this wide, in parts of the font size.
    constexpr float digitWidth = 0.6f;
    float largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFor(0.02);
        const float scale = shown.Object().LocalScale().x;
        largest = std::max(largest, scale);
        const float size = shown.textMesh->style.fontSize * scale;
        const Vec3 at = shown.Object().Position();
        EXPECT_LE(at.x + digitWidth * size * 5 / 2, view.max.x) << frame;
        EXPECT_LE(at.y + size / 2, view.max.y) << frame;
    }
    EXPECT_GT(largest, 2.6f) << "It swelled past its burst's size on the way";
    Destroy(eye);
    RunFor(1);
}

}  // namespace
}  // namespace rm
