/*
 * Builds the mailbox's three pop-ups and its list row out of kit parts. Each pop-up starts with
 * kit::ScreenPopUp, which gives the screen component and the parts of the frame; the builder then
 * fills the body, stores the made objects in the screen's fields and wires the buttons to the
 * screen's methods. Texts built from an empty string are placeholders that the screen or the row
 * reaches through its pointers. The list screen also keeps the addresses of the row template made
 * here and of the two pop-up templates passed in.
 */
#include "content/mailbox/mailbox_pop_ups.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/red_dot.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/mailbox/item_mail_ui.h"
#include "ui/mailbox/mailbox_delete_all_confirm_pop_up_screen.h"
#include "ui/mailbox/mailbox_detail_reward_pop_up_screen.h"
#include "ui/mailbox/mailbox_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

constexpr Vec2 mailboxSize{920, 1500};
constexpr Vec2 detailSize{900, 1100};
constexpr Vec2 confirmSize{880, 640};
constexpr Vec2 rowSize{760, 150};
constexpr float rowInset = 20;
constexpr float iconSide = 110;
constexpr float timeWidth = 180;
constexpr Vec2 redDotSize{56, 56};
constexpr float infoHeight = 70;
constexpr Vec2 buttonSize{330, 130};
constexpr float buttonsGap = 30;

Text& InkText(Builder box, const std::string& text, float size) {
    Text& label = kit::Paragraph(box, text, kit::Surface::Cream);
    // The two sizes move together, so the label's upper limit does not stay at the one the
    // paragraph came with.
    label.style.fontSize = label.style.maxSize = size;
    return label;
}

/// A greyed button in place of one that has nothing to do.
SceneObject& Greyed(Builder box, const std::string& label) {
    CustomButton& button = kit::ChoiceButton(box, kit::Tone::Blue, label);
    // The grey sprite takes the place of the blue face, so the tone passed above is not what the
    // player sees.
    button.targetImage->sprite = &Sprite::Get("ui/button_grey");
    button.denyClick = true;
    return box.Object();
}

// A type of its own lets Immortal hold this one template. The mailbox screen keeps its address, so
// it has to outlive the call that builds the pop-up.
struct MailRowTemplate {
    Template row{"mail row", [](Builder root) { BuildMailRow(root); }};
};

}  // namespace

void BuildMailRow(Builder root) {
    root.Size(rowSize);
    auto& row = root.Add<ItemMailUI>();
    kit::Panel(root, kit::PanelStyle::Cream);
    CustomButton& button = kit::ChoiceButton(root.Box("button").Stretch(), kit::Tone::Blue, "");
    // The row itself is the button: its face is the cream card, not a blue one.
    button.targetImage->color = Color::Clear();
    row.customButton = &button;
    row.iconImageType =
        &kit::Picture(root.Box("icon").Pin(Anchor::Left, {rowInset, 0}).Size(Vec2(iconSide)), "icons/mail");
    // The words end where the time begins. In a row 760 wide they run from 110 + 2 * 20 = 150 to
    // 760 - 180 = 580.
    const Builder words = root.Box("words").Stretch({iconSide + rowInset * 2, rowInset, timeWidth, rowInset});
    Text& title = InkText(words.Box("title").Stretch(), "", kit::TextSize::body);
    title.style.horizontal = HorizontalAlignment::Left;
    title.style.weight = FontWeight::Black;
    row.titleText = &title;
    // Both anchors lie on the right edge, so the negative left inset is what gives the box its
    // width: it runs from 760 - 180 = 580 to 760 - 20 = 740.
    Text& time = InkText(root.Box("time").Span({1, 0}, {1, 1}, {-timeWidth, rowInset, rowInset, rowInset}), "",
                         kit::TextSize::small);
    time.style.horizontal = HorizontalAlignment::Right;
    row.timeText = &time;
    const Builder veil = root.Box("read").Stretch();
    Image& shade = kit::Backing(veil, "ui/panel");
    shade.color = kit::Palette::creamShade.WithAlpha(0.55f);
    // The veil is built switched off, so a new row looks unread until something turns on the
    // object kept in readOverlay.
    veil.Object().SetActive(false);
    row.readOverlay = veil.Object();
    row.alertBubbleComponent = &kit::RedDot(root, root.Box("red_dot").Pin(Anchor::TopRight, {10, 10}).Size(redDotSize));
}

// The screen stores the addresses of `detail` and `confirm`, not copies, so both templates must
// live as long as the screen does.
void BuildMailboxPopUp(Builder root, PopUpChannelSO& channel, const Template& detail, const Template& confirm) {
    auto [screen, parts] = kit::ScreenPopUp<MailboxPopUpScreen>(root, channel, "sys_mail_title", mailboxSize);
    parts.frame.onClosed.Wire(&screen, &MailboxPopUpScreen::OnTouchBackground);
    screen.mailRowTemplate = &Immortal<MailRowTemplate>().row;
    screen.mailboxDetailRewardPopUpScreen = &detail;
    screen.mailboxDeleteAllConfirmPopUpScreen = &confirm;
    screen.leaderboardSprite = &Sprite::Get("icons/trophy");
    screen.rewardSprite = &Sprite::Get("icons/gift");
    screen.messageSprite = &Sprite::Get("icons/mail");

    const Builder body = parts.body;
    screen.infoTextObject =
        kit::Paragraph(body.Box("info").TopBand(infoHeight), kit::SystemText("sys_mail_info")).Object();
    // The insets run left, top, right, bottom. The well starts at 70 + 10 = 80, under the info
    // line, and stops 130 + 30 = 160 above the bottom, which leaves the button row its height and
    // a gap.
    const Builder well = body.Box("list").Stretch({0, infoHeight + 10, 0, buttonSize.y + buttonsGap});
    const kit::ListParts list = kit::ScrollList(well);
    screen.scrollRect = &list.view;
    // The words for an empty list are a child of the well and not of the scroll list, so they are
    // not one of its rows.
    Text& none = kit::Paragraph(well.Box("none").Stretch({60, 0, 60, 0}), kit::SystemText("sys_mail_none"));
    none.style.fontSize = none.style.maxSize = kit::TextSize::label;
    screen.noMailTextObject = none.Object();

    const Builder row = kit::ButtonRow(body, buttonSize.y);
    // Each live button and its greyed twin are separate boxes in one row, and the screen holds all
    // four objects. With one of each pair showing, the row needs 2 * 330 = 660 of the 920 wide
    // pop-up; with all four it would need 1320.
    CustomButton& claim =
        kit::ChoiceButton(row.Box("claim").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_mail_claim_all"));
    claim.onClickAccept.Wire(&screen, &MailboxPopUpScreen::ClaimAll);
    screen.claim_Button = claim.Object();
    screen.claimDisabled_Button =
        Greyed(row.Box("claim_disabled").Size(buttonSize), kit::SystemText("sys_mail_claim_all"));
    CustomButton& remove = kit::ChoiceButton(row.Box("delete_read").Size(buttonSize), kit::Tone::Red,
                                             kit::SystemText("sys_mail_delete_read"));
    remove.onClickAccept.Wire(&screen, &MailboxPopUpScreen::DeleteAllRead);
    screen.deleteAllRead_Button = remove.Object();
    screen.deleteAllReadDisabled_Button =
        Greyed(row.Box("delete_read_disabled").Size(buttonSize), kit::SystemText("sys_mail_delete_read"));
}

void BuildMailboxDetailPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<MailboxDetailRewardPopUpScreen>(root, channel, "sys_mail_title", detailSize);
    parts.frame.onClosed.Wire(&screen, &MailboxDetailRewardPopUpScreen::OnTouchBackground);
    const Builder page =
        kit::Panel(parts.body.Box("page").Stretch({0, 0, 0, buttonSize.y + buttonsGap}), kit::PanelStyle::Cream);
    // The page is stacked by hand: the title runs from 24 to 114, the time from 114 to 164, and
    // the text starts at 190. A change to one height has to be carried into the insets below it.
    Text& title = InkText(page.Box("title").TopBand(90, {30, 24, 30, 0}), "", kit::TextSize::heading);
    title.style.weight = FontWeight::Black;
    screen.titleText = &title;
    screen.timeText = &InkText(page.Box("time").TopBand(50, {30, 114, 30, 0}), "", kit::TextSize::small);
    Text& text = InkText(page.Box("text").Stretch({40, 190, 40, 40}), "", kit::TextSize::body);
    // Top alignment starts the message right under the time, however short it is.
    text.style.vertical = VerticalAlignment::Top;
    screen.descriptionText = &text;
    const Builder rewarded = page.Box("rewards").BottomBand(200, {30, 0, 30, 30});
    kit::Panel(rewarded);
    // The reward frame and the claimed veil below both start hidden, so a page shows neither until
    // the objects given to the screen are switched on.
    rewarded.Object().SetActive(false);
    screen.rewardedFrame = rewarded.Object();
    const Builder claimed = page.Box("claimed").Stretch();
    kit::Backing(claimed, "ui/panel").color = kit::Palette::creamShade.WithAlpha(0.55f);
    claimed.Object().SetActive(false);
    screen.claimedOverlay = claimed.Object();

    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    CustomButton& claim =
        kit::ChoiceButton(row.Box("claim").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_mail_claim"));
    claim.onClickAccept.Wire(&screen, &MailboxDetailRewardPopUpScreen::Claim);
    screen.claimButton = claim.Object();
    CustomButton& remove =
        kit::ChoiceButton(row.Box("delete").Size(buttonSize), kit::Tone::Red, kit::SystemText("sys_mail_delete"));
    remove.onClickAccept.Wire(&screen, &MailboxDetailRewardPopUpScreen::Delete);
    screen.deleteButton = remove.Object();
}

void BuildMailboxDeleteAllConfirmPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<MailboxDeleteAllConfirmPopUpScreen>(root, channel, "sys_mail_delete_title", confirmSize);
    parts.frame.onClosed.Wire(&screen, &MailboxDeleteAllConfirmPopUpScreen::OnTouchBackground);
    kit::Paragraph(parts.body.Box("text").Stretch({0, 0, 0, buttonSize.y + buttonsGap}),
                   kit::SystemText("sys_mail_delete_text"));
    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    // "No" runs the same handler as closing the frame, so both ways out behave alike, and "yes" is
    // the one button here that reaches Confirm.
    kit::Button(row.Box("no").Size(buttonSize), kit::Tone::Red, kit::SystemText("sys_confirm_no"))
        .onClick.Wire(&screen, &MailboxDeleteAllConfirmPopUpScreen::OnTouchBackground);
    kit::Button(row.Box("yes").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_confirm_yes"))
        .onClick.Wire(&screen, &MailboxDeleteAllConfirmPopUpScreen::Confirm);
}

}  // namespace rm
