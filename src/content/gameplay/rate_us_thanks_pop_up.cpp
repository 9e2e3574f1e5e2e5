/*
 * Builds the thanks pop-up, whose stars start empty. The screen receives the star images together
 * with the filled sprite, which is all it needs to fill them one by one, and its rate button
 * starts the review flow.
 */
#include "content/gameplay/rate_us_thanks_pop_up.h"

#include "content/gameplay/rate_us_pop_up.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "engine/render/sprite.h"
#include "ui/rate_us/rate_us_g_response_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 780};
constexpr Vec2 buttonSize{400, 130};
constexpr float starBand = 150;

}  // namespace

void BuildRateUsThanksPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<RateUsGResponsePopUpScreen>(root, channel, "sys_rateus_thanks_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &RateUsGResponsePopUpScreen::OnTouchBackground);
    screen.starRenderers = BuildStarRow(parts.body.Box("stars").TopBand(starBand), false);
    // The same picture that BuildStarRow uses for a filled star, so both pop-ups match.
    screen.starSpriteFilled = &Sprite::Get("icons/star");
    kit::Paragraph(parts.body.Box("text").Stretch({0, starBand + 20, 0, buttonSize.y + 30}),
                   kit::SystemText("sys_rateus_thanks_text"));
    kit::Button(kit::ButtonRow(parts.body, buttonSize.y).Box("rate").Size(buttonSize), kit::Tone::Gold,
                kit::SystemText("sys_rateus_rate"))
        .onClick.Wire(&screen, &RateUsGResponsePopUpScreen::StartReviewFlow);
}

}  // namespace rm
