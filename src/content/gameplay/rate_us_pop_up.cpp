/*
 * Builds the prompt that asks for a rating, and the star row that the thanks pop-up shares.
 * Declining, by the later button or by closing the frame, ends in the same screen method, while
 * the rate button starts the review flow. The star animation sits on the root and is left for the
 * screen to start.
 */
#include "content/gameplay/rate_us_pop_up.h"

#include <string>

#include "content/kit/clip_controller.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "engine/anim/animator.h"
#include "engine/canvas/layout_group.h"
#include "ui/rate_us/rate_us_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 820};
constexpr Vec2 buttonSize{340, 130};
constexpr int starCount = 5;
constexpr float starSide = 130;
constexpr float starSpacing = 14;

}  // namespace

// Returns the images in order from left to right, so a caller can change single stars later. The
// row is 5 * 130 + 4 * 14 = 706 wide.
std::vector<Ref<Image>> BuildStarRow(Builder box, bool filled) {
    auto& row = box.Add<RowLayout>();
    row.spacing = starSpacing;
    row.childAlignment = Anchor::Center;
    std::vector<Ref<Image>> stars;
    // Counts from 1 because the number becomes part of the box's name.
    for (int star = 1; star <= starCount; ++star) {
        stars.emplace_back(&kit::Picture(box.Box("star_" + std::to_string(star)).Size(Vec2(starSide)),
                                         filled ? "icons/star" : "icons/star_off"));
    }
    return stars;
}

void BuildRateUsPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] = kit::ScreenPopUp<RateUsPopUpScreen>(root, channel, "sys_rateus_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &RateUsPopUpScreen::OnTouchBackground);
    // The returned images are not needed here: the screen gets the animator instead.
    BuildStarRow(parts.body.Box("stars").TopBand(starSide + 20), true);
    // The star band ends at 130 + 20 = 150 and the text starts at 170, which leaves a gap of 20.
    kit::Paragraph(parts.body.Box("text").Stretch({0, starSide + 40, 0, buttonSize.y + 30}),
                   kit::SystemText("sys_rateus_text"));
    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    kit::Button(row.Box("later").Size(buttonSize), kit::Tone::Blue, kit::SystemText("sys_rateus_later"))
        .onClick.Wire(&screen, &RateUsPopUpScreen::OnTouchBackground);
    kit::Button(row.Box("rate").Size(buttonSize), kit::Tone::Gold, kit::SystemText("sys_rateus_rate"))
        .onClick.Wire(&screen, &RateUsPopUpScreen::StartReviewFlow);

    // Off until the pop-up has scaled in; the screen starts it then.
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("rate_us_stars");
    // Keeps the stars moving even while the game's time scale is zero.
    animator.unscaledTime = true;
    animator.SetEnabled(false);
    screen.animator = &animator;
}

}  // namespace rm
