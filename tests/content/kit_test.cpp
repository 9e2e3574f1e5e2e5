/*
 * Exercises the interface kit: how counts are shortened, how buttons, switches, slots and pop-ups
 * react, and which inline glyphs have pictures. Most cases build a control on the canvas fixture,
 * run frames so that it is laid out, and send pointer input at canvas positions. Listeners count
 * or record what they hear, and the expectations compare that with the control's visible state.
 */
#include <gmock/gmock.h>

#include <limits>

#include "canvas/canvas_fixture.h"
#include "content/kit/currency_chip.h"
#include "content/kit/inline_glyphs.h"
#include "content/kit/item_slot.h"
#include "content/kit/kit.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/toggle.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/input/pointer.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/text.h"

namespace rm {
namespace {

using KitTest = CanvasTest;

// Counts below 10,000 are written in full. Larger ones are cut, not rounded: 12,399 stays 12.3K,
// and 999,999 becomes 999K, not 1M. A tenth of zero is left out, and negative counts are cut
// towards zero. The smallest 64-bit value has no positive counterpart, so simply negating it would
// overflow.
TEST(CurrencyChipTest, ShortensLargeCountsWithoutOverstatingThem) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10K"},
        {12'345, "12.3K"},
        {12'399, "12.3K"},
        {999'999, "999K"},
        {1'000'000, "1M"},
        {1'290'000, "1.2M"},
        {45'600'000'000, "45.6B"},
        {-12'345, "-12.3K"},
        {std::numeric_limits<std::int64_t>::min(), "-9.2Qi"},
    };
    for (const auto& [count, shown] : cases) EXPECT_EQ(kit::CurrencyChip::Abbreviate(count), shown) << count;
}

// The waits give the scale time to move: 0.2 seconds to be seen shrinking, 0.5 to be back at
// exactly 1. The click count stays at 1 through the second press, which finds the button disabled.
TEST_F(KitTest, AButtonGivesUnderTheFingerAndClicksOnRelease) {
    int clicks = 0;
    rm::Button& button = kit::Button(Ui().Box("go").Size({400, 140}), kit::Tone::Gold, "Go");
    button.onClick.Add(this, [&] { ++clicks; });
    RunFrames();
    const Vec2 centre = Screen::CanvasSize() / 2.0f;

    Pointer::Down(1, At(centre));
    RunFrames();
    EXPECT_TRUE(button.Object().Get<AudioSource>().IsPlaying()) << "the press clicks";
    RunFor(0.2);
    EXPECT_LT(button.Object().LocalScale().x, 1);
    Pointer::Up(1, At(centre));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Pointer::Down(1, At(centre));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1) << "a button that cannot be pressed stays still";
    Pointer::Up(1, At(centre));
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

// A height of 60 is raised to the minimum while the width of 300 is kept; an icon button is raised
// on both sides.
TEST_F(KitTest, ControlsAreNeverShorterThanAFinger) {
    const rm::Button& button = kit::Button(Ui().Box("small").Size({300, 60}), kit::Tone::Blue, "Back");
    EXPECT_EQ(button.Object().Layout().SizeDelta(), Vec2(300, kit::minimumTouch));
    const rm::Button& icon = kit::IconButton(Ui().Box("tiny").Size({64, 64}), kit::Tone::Red, "icons/close");
    EXPECT_EQ(icon.Object().Layout().SizeDelta(), Vec2(kit::minimumTouch));
}

// The switch starts on, so the first tap reports false and the second true: listeners hear the new
// value.
TEST_F(KitTest, ASwitchFlipsOnATapAndSaysSo) {
    kit::Toggle& toggle = kit::Switch(Ui().Box("sound").Size({200, 120}), true);
    std::vector<bool> heard;
    toggle.onChanged.Add(this, [&](bool on) { heard.push_back(on); });
    RunFrames();
    Tap(Screen::CanvasSize() / 2.0f);
    Tap(Screen::CanvasSize() / 2.0f);
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
}

TEST_F(KitTest, ASlotShowsItsTierByNumberAndHidesBothWhenEmpty) {
    kit::ItemSlot& slot = kit::Slot(Ui().Box("slot").Size({136, 136}), "items/bomb", 3);
    EXPECT_EQ(slot.number->Content(), "3");
    // A tier above the range is clamped to the highest, not refused; zero means an empty slot.
    slot.SetTier(9);
    EXPECT_EQ(slot.Tier(), kit::ItemSlot::highestTier);
    slot.SetTier(0);
    EXPECT_FALSE(slot.icon->Object().IsActiveSelf());
    EXPECT_FALSE(slot.number->Object().IsActiveSelf());
}

TEST_F(KitTest, APopUpTakesTheTapsMeantForWhatLiesBeneath) {
    int beneath = 0;
    kit::Button(Ui().Box("under").Size({400, 140}), kit::Tone::Green, "Under").onClick.Add(this, [&] { ++beneath; });
    // Built after the button and therefore above it. While it is open, a tap at the centre must
    // not reach the button; once closed, the same tap does.
    auto [frame, body] = kit::PopUp(Ui().Box("pop_up"), "Sure?", {600, 400});
    int closed = 0;
    frame.onClosed.Add(this, [&] { ++closed; });
    RunFrames();

    Tap(Screen::CanvasSize() / 2.0f);
    Tap({60, 60});
    EXPECT_EQ(beneath, 0);
    frame.Close();
    frame.Close();
    EXPECT_EQ(closed, 1) << "closing a closed pop-up is no new closing";
    Tap(Screen::CanvasSize() / 2.0f);
    EXPECT_EQ(beneath, 1);
}

TEST_F(KitTest, EveryInlineGlyphNumberTheTextsUseHasAPicture) {
    // Emptied first, so that a picture registered by an earlier test cannot stand in for one the
    // kit fails to set.
    InlineSprites::Clear();
    kit::SetInlineGlyphs();
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 22, 23, 24, 26, 27, 32, 33}) {
        EXPECT_NE(InlineSprites::Find(index), nullptr) << index;
    }
    // An unregistered number gives null, which shows that the checks in the loop can fail.
    EXPECT_EQ(InlineSprites::Find(10), nullptr);
}

}  // namespace
}  // namespace rm
