/*
 * Opens the mailbox over mails written straight into PlayerInformation and checks the list, an
 * opened mail and the question before deleting. The mail texts come from a small table that
 * replaces the shipped one while a test runs. The mails, the asset root and the loaded texts are
 * all global, so the fixture sets them up and puts them back. Mails have to be in place before the
 * mailbox is opened, and the list is made anew when the player returns to it from a mail.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "content/mailbox/mailbox_pop_ups.h"
#include "content/reveals_fixture.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/clock/date_time_tracker.h"
#include "platform/asset_files.h"
#include "profile/player_information.h"
#include "support/altered_assets.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/mailbox/item_mail_ui.h"
#include "ui/mailbox/mailbox_pop_up_screen.h"

namespace rm {
namespace {

using namespace std::chrono_literals;
using ServerResponseModel::Mail;
using ServerResponseModel::MailType;

constexpr double showSeconds = 0.5;
/// The "Mails" table has texts for the welcome letter only.
const std::string mailsTable = R"({"mail_welcome_title": "Welcome to the moor", )"
                               R"("mail_welcome_body": "Pack light, hike far, and keep the lantern lit."})";

// The date is counted back from the server time at the moment of the call, so a mail should be
// made shortly before its age is checked. done means read for a message and claimed for the other
// types. Without a key both text keys stay empty.
Mail Letter(const std::string& id, MailType type, std::chrono::minutes age, bool done, const std::string& key = {}) {
    Mail mail{.id = id, .date = DateTimeTracker::ServerTime - age, .type = type};
    if (!key.empty()) {
        mail.titleKey = key + "_title";
        mail.bodyKey = key + "_body";
    }
    (type == MailType::MESSAGE ? mail.read : mail.claimed) = done;
    return mail;
}

/// A welcome message two hours old and unread, a claimed reward mail of a day ago, and a leaderboard mail of ten
/// minutes ago that is not: the three kinds a mailbox may hold.
std::vector<Mail> ThreeMails() {
    // The ages cover the forms of the label: 2h gives "2h ago", 26h gives "1d 2h ago" and 10min
    // gives "10m ago". The last two mails lack texts in different ways: "mail_missing" is a key
    // the table does not have, and "weekly" has no key at all.
    return {Letter("welcome", MailType::MESSAGE, 2h, false, "mail_welcome"),
            Letter("gift", MailType::REWARD, 26h, true, "mail_missing"),
            Letter("weekly", MailType::LEADERBOARD, 10min, false)};
}

/// The mailbox over the menu's layers, reading its mail texts from a "Mails" table of its own.
template <class Layers>
class MailboxFixture : public Layers {
protected:
    // The shipped root is noted before the body replaces it. The texts are loaded after the
    // switch, so that they come from the altered folder.
    MailboxFixture() : mails({{"strings/en/Mails.json", mailsTable}}), shipped(AssetFiles::Root()) {
        AssetFiles::SetRoot(mails.root);
        Localization::Load();
    }
    // Runs before the members are destroyed, so the root no longer points into the altered assets
    // when those go. Loading again brings the shipped texts back for the next test.
    ~MailboxFixture() override {
        PlayerInformation::mailInfo = {};
        AssetFiles::SetRoot(shipped);
        Localization::Load();
    }

    // Returns the mailbox itself, which must be the first pop-up on the channel, as it is taken
    // from the front. The templates stay in the fixture's list, and that list must not move its
    // elements, because later calls add more while references to the earlier ones are in use.
    MailboxPopUpScreen& Open() {
        const Template& detail = this->templates.emplace_back(
            "detail", [this](Builder root) { BuildMailboxDetailPopUp(root, this->popUps); });
        const Template& confirm = this->templates.emplace_back(
            "confirm", [this](Builder root) { BuildMailboxDeleteAllConfirmPopUp(root, this->popUps); });
        // The captured references name the templates in the list, not locals of this method, so
        // the builder can still use them after Open has returned.
        const Template* mailbox = &this->templates.emplace_back("mailbox", [this, &detail, &confirm](Builder root) {
            BuildMailboxPopUp(root, this->popUps, detail, confirm);
        });
        this->popUps.RequestPush(mailbox);
        this->RunFor(showSeconds);
        return this->popUpController->contentRoot->Children().front()->template Get<MailboxPopUpScreen>();
    }
    void CloseTop() {
        this->popUps.RequestPop();
        this->RunFor(showSeconds);
    }
    // The newest pop-up is the last child. At least one must be open.
    SceneObject& Top() const { return *this->popUpController->contentRoot->Children().back(); }
    std::string TextOf(const std::string& name) const { return this->Find(name).template Get<Text>().Content(); }

    AlteredAssets mails;
    const std::filesystem::path shipped;
};

using MailboxTest = MailboxFixture<RevealsTest>;

// Each button is a pair of objects, a live one and a disabled one, and one of the two shows at a
// time. Both halves are checked, so a button that is missing altogether fails too.
TEST_F(MailboxTest, AnEmptyMailboxSaysSoAndOffersNeitherButton) {
    Open();
    EXPECT_TRUE(Showing("list/none"));
    EXPECT_FALSE(Showing("info"));
    EXPECT_FALSE(Showing("buttons/claim"));
    EXPECT_TRUE(Showing("buttons/claim_disabled"));
    EXPECT_FALSE(Showing("buttons/delete_read"));
    EXPECT_TRUE(Showing("buttons/delete_read_disabled"));
}

TEST_F(MailboxTest, EachMailShowsItsKindTitleAgeAndWhetherItWasRead) {
    PlayerInformation::mailInfo.mails = ThreeMails();
    const MailboxPopUpScreen& mailbox = Open();
    // The rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(mailbox.mailsUI.size(), 3u);
    struct Row {
        const char* title;
        const char* time;
        const char* icon;
        bool read;
    };
    const std::vector<Row> rows{{"Welcome to the moor", "2h ago", "icons/mail", false},
                                {"Mail", "1d 2h ago", "icons/gift", true},
                                {"Mail", "10m ago", "icons/trophy", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ItemMailUI& row = *mailbox.mailsUI[i];
        EXPECT_EQ(row.titleText->Content(), rows[i].title) << i;
        EXPECT_EQ(row.timeText->Content(), rows[i].time) << i;
        EXPECT_EQ(row.iconImageType->sprite, &Sprite::Get(rows[i].icon)) << i;
        EXPECT_EQ(row.readOverlay->IsActiveInHierarchy(), rows[i].read) << i;
    }
    EXPECT_FALSE(Showing("list/none"));
    EXPECT_TRUE(Showing("info"));
    EXPECT_TRUE(Showing("buttons/claim_disabled")) << "Mails carry no rewards";
    EXPECT_TRUE(Showing("buttons/delete_read")) << "The claimed reward mail counts as read";
}

TEST_F(MailboxTest, AnOpenedMessageStopsItsDotAndShowsAsReadOnceBackInTheList) {
    PlayerInformation::mailInfo.mails = ThreeMails();
    // The last part of the path is the mail's id, which ties the dot to that one row. It is set
    // alerting before the mailbox opens, so the row shows it from the start.
    const auto dot = AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                                      AlertBubblePathName(AlertBubblePath::Mail), "welcome");
    dot->StartAlerting();
    MailboxPopUpScreen& mailbox = Open();
    EXPECT_TRUE(mailbox.mailsUI[0]->Object().FindChild("red_dot")->IsActiveInHierarchy());

    // Rows are named "mail_" and the id of the mail. That this equals the text key of the welcome
    // letter is chance: the gift's row is mail_gift, though its key is mail_missing.
    Tap("mail_welcome/button");
    RunFor(showSeconds);
    EXPECT_EQ(TextOf("page/title"), "Welcome to the moor");
    EXPECT_EQ(TextOf("page/time"), "2h ago");
    EXPECT_EQ(TextOf("page/text"), "Pack light, hike far, and keep the lantern lit.");
    EXPECT_TRUE(Showing("buttons/delete"));
    EXPECT_FALSE(Showing("buttons/claim"));
    EXPECT_FALSE(Showing("page/rewards"));
    // Opening the mail stops the dot, before the player goes back to the list.
    EXPECT_FALSE(dot->IsAlerting());

    // The mailbox screen stays alive beneath the opened mail, so the reference to it still holds.
    // Its rows are replaced on the way back and have to be fetched from mailsUI again.
    CloseTop();
    ASSERT_EQ(mailbox.mailsUI.size(), 3u) << "Made again, not added to";
    EXPECT_TRUE(mailbox.mailsUI[0]->readOverlay->IsActiveInHierarchy());
    // The flag is set on the shared mail and not just on the row, so a list made later shows it as
    // well.
    EXPECT_TRUE(PlayerInformation::mailInfo.mails[0].read);
}

TEST_F(MailboxTest, AMailWithoutTextsTakesTheGamesOwnWords) {
    PlayerInformation::mailInfo.mails = ThreeMails();
    Open();
    // The gift's key has no entry in the table, so the title and the body both fall back to
    // general texts.
    Tap("mail_gift/button");
    RunFor(showSeconds);
    EXPECT_EQ(TextOf("page/title"), "Mail");
    EXPECT_EQ(TextOf("page/text"), "Sorry for the inconvenience.");
}

TEST_F(MailboxTest, DeletingTheReadMailAsksFirstAndKeepsEveryMail) {
    PlayerInformation::mailInfo.mails = ThreeMails();
    MailboxPopUpScreen& mailbox = Open();
    Tap("buttons/delete_read");
    RunFor(showSeconds);
    // Makes sure the question is on top before its text is read and its button tapped.
    ASSERT_EQ(popUpController->Count(), 2);
    EXPECT_EQ(TextOf("body/text"), "Delete every mail you have read? This can't be undone.");
    Tap("buttons/yes");
    RunFor(showSeconds);
    EXPECT_EQ(popUpController->Count(), 1) << "Confirming closes the question only";
    EXPECT_EQ(PlayerInformation::mailInfo.mails.size(), 3u) << "Nothing deletes mail";
    EXPECT_EQ(mailbox.mailsUI.size(), 3u);
}

class MailboxPictureTest : public MailboxFixture<RevealsPictureTest> {};

TEST_P(MailboxPictureTest, TheListAMailAndTheQuestion) {
    Open();
    Picture("pop_up_mailbox_empty");
    CloseTop();
    // Filled only after the empty mailbox was pictured and closed. The second opening then shows
    // the mails.
    PlayerInformation::mailInfo.mails = ThreeMails();
    AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                     AlertBubblePathName(AlertBubblePath::Mail), "weekly")
        ->StartAlerting();
    Open();
    RunFor(1);
    Picture("pop_up_mailbox");
    Tap("mail_welcome/button");
    RunFor(1);
    Picture("pop_up_mailbox_detail");
    // The delete button belongs to the list, so the opened mail has to go first. The welcome
    // letter has been read by then and shows so behind the question.
    CloseTop();
    Tap("buttons/delete_read");
    RunFor(1);
    Picture("pop_up_mailbox_delete_read");
}

INSTANTIATE_TEST_SUITE_P(Screens, MailboxPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
