/*
 * Builds the feedback form: a prompt, a one-line text field and a send button, all tied to one
 * RateUsBResponsePopUpScreen. The screen holds the input, so SendFeedback can reach what was
 * typed, and closing the frame calls OnTouchBackground instead.
 */
#include "content/gameplay/rate_us_feedback_pop_up.h"

#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/text_input.h"
#include "engine/text/text.h"
#include "ui/rate_us/rate_us_b_response_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 760};
constexpr Vec2 buttonSize{340, 130};
constexpr float fieldHeight = 140;
constexpr int feedbackLimit = 200;

}  // namespace

void BuildRateUsFeedbackPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<RateUsBResponsePopUpScreen>(root, channel, "sys_rateus_feedback_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &RateUsBResponsePopUpScreen::OnTouchBackground);
    kit::Paragraph(parts.body.Box("text").TopBand(140), kit::SystemText("sys_rateus_feedback_text"));

    const Builder field = kit::Panel(parts.body.Box("field").Pin(Anchor::Top, {0, -170}).Size({780, fieldHeight}),
                                     kit::PanelStyle::Cream);
    auto& input = field.Add<TextInput>();
    input.characterLimit = feedbackLimit;
    // Starts empty and is handed to the input as its display text. The side insets of 30 leave 720
    // of the field's 780 for it.
    Text& typed = kit::Paragraph(field.Box("text").Stretch({30, 0, 30, 0}), "", kit::Surface::Cream);
    typed.style.horizontal = HorizontalAlignment::Left;
    // Without this a long entry, up to 200 characters, would break into lines that the 140-tall
    // field has no room for.
    typed.style.wrap = false;
    input.text = &typed;
    screen.inputField = &input;

    kit::Button(kit::ButtonRow(parts.body, buttonSize.y).Box("send").Size(buttonSize), kit::Tone::Green,
                kit::SystemText("sys_rateus_send"))
        .onClick.Wire(&screen, &RateUsBResponsePopUpScreen::SendFeedback);
}

}  // namespace rm
