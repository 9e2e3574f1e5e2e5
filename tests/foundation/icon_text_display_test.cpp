/*
 * Initializes one icon-and-text row twice and checks that its width follows the text, that its
 * margins build up and that the icon shows only with a sprite. The second call runs on the state
 * left by the first, so their order matters.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/widgets/icon_text_display.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using IconTextDisplayTest = EngineTest;

TEST_F(IconTextDisplayTest, TakesItsTextsWidthAndAddsItsMarginsAtEveryCall) {
    const Builder row = Builder(SceneObject::Create("cost")).Size({10, 60});
    auto& display = row.Add<IconTextDisplay>();
    display.rectLayout = &row.Layout();
    display.iconImage = &row.Box("icon").Add<Image>();
    display.descriptionText = &row.Box("text").Add<Text>();
    // Without wrapping, a longer text grows wider instead of taller, which the width comparison
    // below relies on.
    display.descriptionText->style.wrap = false;

    display.Initialize("x 30", &Sprite::Get("icons/coin"), 10, 0, 0, 0);
    const float first = display.Width();
    EXPECT_TRUE(display.iconImage->IsEnabled());
    EXPECT_EQ(display.iconImage->sprite, &Sprite::Get("icons/coin"));
    EXPECT_GT(first, 0);
    EXPECT_FLOAT_EQ(row.Layout().SizeDelta().x, first);
    EXPECT_FLOAT_EQ(row.Layout().SizeDelta().y, 60) << "only the width follows the text";

    display.Initialize("x 30 000", nullptr, 10, 0, 0, 0);
    // Margins add to those already there: 10 from each call makes 20.
    EXPECT_FLOAT_EQ(display.descriptionText->style.margins.left, 20);
    EXPECT_FALSE(display.iconImage->IsEnabled());
    EXPECT_GT(display.Width(), first);
}

}  // namespace
}  // namespace rm
