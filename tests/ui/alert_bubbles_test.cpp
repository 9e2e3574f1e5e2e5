/*
 * Checks the static tree of alert nodes kept by AlertBubbleManager, the dots bound to those nodes
 * and the paths read back from a save file. Registering a path makes a node for each name from the
 * root down, and an alert started on a leaf also counts for its ancestors. Dots follow their node
 * through show and hide events, which the fixture writes to a log. Tree and visuals switch are
 * shared by all tests, so the fixture puts both back afterwards.
 */
#include "foundation/game_assets.h"
#include "foundation/saves/data_persistence.h"
#include "support/data_folder_test.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"

namespace rm {
namespace {

using Alerts = AlertBubbleManager;

class AlertBubblesTest : public DataFolderTest {
protected:
    AlertBubblesTest() { UseGameAssets(); }
    // ADestroyedDotReadsAsUnbound leaves the visuals off, and that switch is static, so it is
    // turned on again here along with clearing the nodes.
    ~AlertBubblesTest() override {
        Alerts::ResetState();
        Alerts::ToggleVisuals(true);
    }

    /// A red dot on the tab bar that writes down what it shows.
    AlertBubbleComponent& Dot(const std::string& name, std::vector<AlertBubblePath> path) {
        SceneObject& object = SceneObject::Create(name);
        // The object stays inactive until the path and both listeners are in place. The dot binds
        // when it is activated, and the hide it raises at that moment would otherwise be missed.
        object.SetActive(false);
        auto& dot = object.Add<AlertBubbleComponent>();
        dot.path = std::move(path);
        dot.OnShowAlert.Add(this, [this, name] { log += name + "+ "; });
        dot.OnHideAlert.Add(this, [this, name] { log += name + "- "; });
        object.SetActive(true);
        return dot;
    }

    std::string log;
};

TEST_F(AlertBubblesTest, ANodeStopsOnlyOnceNoChildAlerts) {
    const auto daily = Alerts::RegisterPath("MainMenu", "Missions", "MissionsDaily", "solo");
    const auto weekly = Alerts::RegisterPath("MainMenu", "Missions", "MissionsWeekly", "solo");
    const auto missions = Alerts::GetFirstBubble("MainMenu", "Missions");
    const auto root = Alerts::GetRootBubble("MainMenu");
    // Depth counts the node itself: MainMenu is 1, Missions 2, MissionsDaily 3 and solo 4.
    EXPECT_EQ(daily->Depth(), 4);
    EXPECT_EQ(Alerts::GetThirdBubble("MainMenu", "Missions", "MissionsDaily", "solo"), daily);
    EXPECT_EQ(Alerts::GetFirstBubble("MainMenu", "Shop"), nullptr) << "Look-ups make nothing";
    // Asked a second time because a look-up that registered the name would return null once and
    // then find its own node.
    EXPECT_EQ(Alerts::GetFirstBubble("MainMenu", "Shop"), nullptr);

    daily->StartAlerting();
    weekly->StartAlerting();
    EXPECT_TRUE(weekly->IsAlerting());
    EXPECT_TRUE(root->IsAlerting());

    // Stopping a node by hand has no effect while something below it alerts.
    missions->StopAlerting();
    EXPECT_TRUE(missions->IsAlerting()) << "Its children still alert";
    daily->StopAlerting();
    EXPECT_TRUE(root->IsAlerting());
    // With the weekly leaf the last alert goes, and Missions and MainMenu fall silent without a
    // call of their own.
    weekly->StopAlerting();
    EXPECT_FALSE(missions->IsAlerting());
    EXPECT_FALSE(root->IsAlerting());

    std::vector<std::string> names;
    // Names come leaf first and root last, the reverse of the order RegisterPath takes.
    daily->GetFullPath(names);
    EXPECT_THAT(names, testing::ElementsAre("solo", "MissionsDaily", "Missions", "MainMenu"));
    EXPECT_EQ(Alerts::RegisterPath("MainMenu"), root);
}

TEST_F(AlertBubblesTest, ADotShowsWhileItsNodeAlertsAndVisualsAllowIt) {
    AlertBubbleComponent& tab = Dot("tab", {AlertBubblePath::Equipment});
    // Binding to a node that is not alerting raises a hide at once, so a new dot starts from a
    // known look.
    EXPECT_EQ(log, "tab- ");
    const auto slot = Alerts::RegisterPath("Equipment", "equipped_slot_Weapon");
    // An empty path binds no node; the dot has none until SetAlertBubble gives it one.
    AlertBubbleComponent& slotDot = Dot("slot", {});
    EXPECT_EQ(slotDot.alertBubble, nullptr);
    slotDot.SetAlertBubble(slot);

    log.clear();
    Alerts::PreventPathVisualsToShow("Equipment", true);
    slot->StartAlerting();
    EXPECT_EQ(log, "tab- slot- ") << "Hidden while the tab is locked";
    // Lifting the lock raises the shows that were held back, the tab's before its child's,
    // although no node changed its alert state.
    Alerts::PreventPathVisualsToShow("Equipment", false);
    EXPECT_EQ(log, "tab- slot- tab+ slot+ ");

    log.clear();
    // Locking again raises no hide for dots already up; only CanShowVisual changes. The lock thus
    // holds back new shows and does not take down old ones.
    Alerts::PreventPathVisualsToShow("Equipment", true);
    EXPECT_EQ(log, "") << "A dot whose node alerts stays up";
    EXPECT_FALSE(tab.alertBubble->CanShowVisual());
    EXPECT_FALSE(Alerts::RegisterPath("Equipment", "be_new")->CanShowVisual()) << "New children take it over";
}

TEST_F(AlertBubblesTest, ADestroyedDotReadsAsUnbound) {
    AlertBubbleComponent& dot = Dot("tab", {AlertBubblePath::Shop});
    const auto shop = Alerts::GetRootBubble("Shop");
    EXPECT_EQ(shop->AlertBubbleComponent(), Ref(&dot));
    Destroy(dot.Object());
    // The node reads its dot as gone once frames have run after Destroy.
    RunFrames();
    EXPECT_FALSE(shop->AlertBubbleComponent());
    shop->StartAlerting();
    shop->StopAlerting();
    // Starting, stopping and switching the visuals must all cope with a node whose dot is gone;
    // the log still holds just the hide from binding.
    Alerts::ToggleVisuals(false);
    EXPECT_EQ(log, "tab- ");
}

TEST_F(AlertBubblesTest, APathTooLongForAWidgetBindsNothingNew) {
    AlertBubbleComponent& dot =
        Dot("long", {AlertBubblePath::MainMenu, AlertBubblePath::Missions, AlertBubblePath::MissionsDaily,
                     AlertBubblePath::Mail, AlertBubblePath::Shop});
    EXPECT_EQ(dot.alertBubble, nullptr);
    // The path is turned down as a whole: not even its first name has been registered.
    EXPECT_EQ(Alerts::GetRootBubble("MainMenu"), nullptr);
    dot.path = {AlertBubblePath::ChestT1FreeKey, AlertBubblePath::ChestT2FreeKeySolo};
    // Initialize reads the path again, so the same dot can be bound after its path is replaced.
    dot.Initialize();
    EXPECT_EQ(dot.alertBubble, Alerts::GetFirstBubble("ChestT1FreeKey", "ChestT2FreeKeySolo"));
}

TEST_F(AlertBubblesTest, SavedPathsAreRegisteredWithoutAlerting) {
    AlertFlaggedPaths saved;
    // Saved paths run leaf first, as GetFullPath writes them, so z is the root here and x the leaf
    // that carries the saved id.
    saved.paths.Add("x", {"x", "y", "z"});
    saved.paths.Add("far", {"1", "2", "3", "4", "5", "6"});
    ASSERT_TRUE(DataPersistence::SaveJSON(Alerts::fileName, saved, false));
    Alerts::Initialize();
    const auto x = Alerts::GetSecondBubble("z", "y", "x");
    ASSERT_NE(x, nullptr);
    EXPECT_FALSE(x->IsAlerting());
    EXPECT_EQ(x->FlaggedToSaveId(), "x");
    EXPECT_EQ(Alerts::GetRootBubble("6"), nullptr) << "Too long to be a path";
    // The path of six names gets no nodes, yet its entry stays among the flagged paths next to the
    // usable one.
    EXPECT_EQ(Alerts::FlaggedPaths().size(), 2u);

    Alerts::ResetState();
    // State and file both have to go: with the file still there, Initialize would read the same
    // paths back.
    DataPersistence::DeleteFile(Alerts::fileName);
    Alerts::Initialize();
    EXPECT_TRUE(Alerts::FlaggedPaths().empty());
}

}  // namespace
}  // namespace rm
