/*
 * Opens the language pop-up by direct pushes and simulated taps, then checks how many pop-ups are
 * open, which language waits for confirmation and which is selected. Settings lead to the list of
 * languages, and the list leads to the question, all on the one channel of the fixture. The
 * selected locale is global, so it outlives a pop-up and is put back when a test ends. Pushes and
 * taps take effect while frames run, which is why simulated time passes before the results are
 * read. The picture tests walk through the same three pop-ups in each available locale.
 */
#include <gmock/gmock.h>

#include "content/gameplay/settings_pop_up.h"
#include "content/reveals_fixture.h"
#include "content/settings/language_pop_ups.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/widgets/custom_button.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "profile/player_information.h"
#include "startup/language/language_selection_pop_up_screen.h"
#include "startup/save_manager.h"
#include "startup/splash_loading.h"
#include "startup/splash_scene_name.h"

namespace rm {
namespace {

// Simulated time given to a push or a tap before its result is read.
constexpr double showSeconds = 0.5;

/// The language pop-up and its confirmation over the menu's layers, on the test's own pop-up channel.
template <class Layers>
class LanguageFixture : public Layers {
protected:
    // Tests here select other locales, and the selection would carry over into the next test,
    // which counts on starting in English.
    ~LanguageFixture() override { Localization::SelectLocale(Localization::ProjectLocale()); }

    void Open() {
        this->popUps.RequestPush(&selection);
        this->RunFor(showSeconds);
    }
    int Count() const { return this->popUpController->Count(); }
    // Searches the scenes instead of asking for the top pop-up, so it also finds the languages
    // while the question lies over them. The list must be open, as the result is dereferenced at
    // once.
    static LanguageSelectionPopUpScreen& Selection() { return *Scenes::FindFirst<LanguageSelectionPopUpScreen>(); }
    /// Whether each language's button is gold, by its code; the others are blue.
    static std::map<std::string, bool> Gold() {
        // The map sorts by code, so the expectations can list en, es, pt-BR whatever order the
        // buttons stand in.
        std::map<std::string, bool> gold;
        for (const auto& entry : Selection().localeButtons) {
            const Sprite* face = entry.button->GetImage().sprite;
            // Without this check a button with some third sprite would pass for a blue one, since
            // only gold is told apart below.
            EXPECT_TRUE(face == &Sprite::Get("ui/button_gold") || face == &Sprite::Get("ui/button_blue"));
            gold[entry.locale] = face == &Sprite::Get("ui/button_gold");
        }
        return gold;
    }
    // The point is given in canvas units and converted, so it hits the same place of the layout in
    // any window. It has to lie outside the panel of the pop-up on top.
    void TapBeside() {
        const Vec2 point = Screen::CanvasToWindow({60, 200});
        Pointer::Down(1, point);
        Pointer::Up(1, point);
        this->RunFrames(2);
    }

    // Each template is handed to the builder of the one that opens it: confirm to selection,
    // selection to settings. The builders capture the fixture, so the templates must not be used
    // after it is gone.
    Template confirm{"confirm", [this](Builder root) { BuildLanguageSelectionConfirmPopUp(root, this->popUps); }};
    Template selection{"language", [this](Builder root) { BuildLanguageSelectionPopUp(root, this->popUps, confirm); }};
    Template settings{"settings", [this](Builder root) { BuildSettingsPopUp(root, this->popUps, selection); }};
};

using LanguagePopUpsTest = LanguageFixture<RevealsTest>;

TEST_F(LanguagePopUpsTest, OffersEveryLanguageByItsOwnNameWithTheOneInUseInGold) {
    Open();
    EXPECT_EQ(Find("languages/es").Get<CustomButton>().CurrentText(), "Español");
    EXPECT_EQ(Find("languages/pt-BR").Get<CustomButton>().CurrentText(), "Português (Brasil)");
    EXPECT_THAT(Gold(), testing::ElementsAre(testing::Pair("en", true), testing::Pair("es", false),
                                             testing::Pair("pt-BR", false)));
    // The list is closed and opened again around the change of locale, so the second check looks
    // at newly opened buttons.
    popUps.RequestPopAll();
    RunFrames(2);

    // A second language shows that the gold follows the selection and is not fixed to the first
    // button.
    Localization::SelectLocale("pt-BR");
    Open();
    EXPECT_THAT(Gold(), testing::ElementsAre(testing::Pair("en", false), testing::Pair("es", false),
                                             testing::Pair("pt-BR", true)));
}

TEST_F(LanguagePopUpsTest, TheSettingsButtonOpensTheLanguagesAndNamesTheOneInUse) {
    popUps.RequestPush(&settings);
    RunFor(showSeconds);
    EXPECT_EQ(Find("language/control/label").Get<Text>().Content(), "English");
    Tap("language/control");
    RunFor(showSeconds);
    // The settings stay open beneath the languages, hence two.
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(Showing("languages/es"));
}

TEST_F(LanguagePopUpsTest, ChoosingTheLanguageInUseAsksNothing) {
    Open();
    Tap("languages/en");
    RunFor(showSeconds);
    // A count of one means that no question was pushed over the list.
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Selection().localeToChangeTo);
}

TEST_F(LanguagePopUpsTest, CancellingClosesOnlyTheQuestionAndTheNextChoiceAsksAgain) {
    Open();
    Tap("languages/es");
    RunFor(showSeconds);
    // Stops here if the question did not open, since the cancel button tapped next belongs to it.
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Selection().localeToChangeTo, "es");
    Tap("buttons/cancel");
    RunFor(showSeconds);
    EXPECT_EQ(Count(), 1) << "the languages stay open";
    // Cancelling clears the pending choice. Closing the question with a tap beside it does not.
    EXPECT_FALSE(Selection().localeToChangeTo);
    EXPECT_EQ(Localization::SelectedLocale(), "en");

    Tap("languages/pt-BR");
    RunFor(showSeconds);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Selection().localeToChangeTo, "pt-BR");
}

TEST_F(LanguagePopUpsTest, TheQuestionHidesTheLanguagesCloseButtonBehindIt) {
    // The object's rectangle in window pixels.
    const auto onScreen = [](const SceneObject& object) {
        const Rect local = object.Layout().LocalRect();
        const Vec2 a = CanvasPoints::LocalToWindow(object, local.min);
        const Vec2 b = CanvasPoints::LocalToWindow(object, local.max);
        // Sorted by component, because the mapping to window pixels may turn an axis over and
        // Contains needs min below max.
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    Open();
    // Measured while the languages are the only pop-up open, because the question has a
    // panel/close of its own.
    const Rect behind = onScreen(Find("panel/close"));
    Tap("languages/es");
    RunFor(showSeconds);
    ASSERT_EQ(Count(), 2);
    // Its own close button stands where the one behind does, and its panel covers the rest.
    const Rect panel = onScreen(Find("confirm/panel"));
    const Rect close = onScreen(Find("confirm/panel/close"));
    // Only the four corners are tested, and each may be covered by either rectangle, so one corner
    // can lie under the panel and the next under the close button.
    for (const Vec2 corner :
         {behind.min, behind.max, Vec2(behind.min.x, behind.max.y), Vec2(behind.max.x, behind.min.y)}) {
        EXPECT_TRUE(panel.Contains(corner) || close.Contains(corner))
            << "the close button of the languages shows beside the question's own";
    }
}

TEST_F(LanguagePopUpsTest, TappingBesideTheQuestionClosesItWithoutAnAnswer) {
    Open();
    Tap("languages/es");
    RunFor(showSeconds);
    TapBeside();
    RunFor(showSeconds);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Selection().localeToChangeTo, "es") << "remembered until the next choice";
    EXPECT_EQ(Localization::SelectedLocale(), "en");
}

TEST_F(LanguagePopUpsTest, ConfirmingKeepsTheChoiceSavesAndRestartsTheGame) {
    const std::vector<std::string> defined = Scenes::DefinedNames();
    if (std::ranges::find(defined, splashSceneName) == defined.end()) {
        Scenes::Define(splashSceneName, [](SceneBuilder&) {});
    }
    SceneObject& saves = SceneObject::Create("saves");
    saves.Add<SaveManager>();
    // A save left by an earlier run would let the check for the file pass without anything being
    // saved.
    Files::Delete(PlayerInformationData::SAVE_NAME);
    Open();
    Tap("languages/es");
    RunFor(showSeconds);
    Tap("buttons/change");
    RunFrames(2);

    EXPECT_EQ(Localization::SelectedLocale(), "es");
    EXPECT_EQ(Preferences::GetString("locale"), "es") << "the next launch starts in it";
    EXPECT_TRUE(Files::Exists(PlayerInformationData::SAVE_NAME)) << "saved before the restart";
    EXPECT_TRUE(SplashLoading::IsSplashReset);
    EXPECT_EQ(Scenes::Active().Name(), splashSceneName);

    // The flag is static and would stay set for later tests. The save manager and the loaded
    // scenes are removed for the same reason.
    SplashLoading::IsSplashReset = false;
    Destroy(saves);
    UnloadEveryScene();
}

class LanguagePopUpPictureTest : public LanguageFixture<RevealsPictureTest> {};

TEST_P(LanguagePopUpPictureTest, TheSettingsTheLanguagesAndTheQuestionInEachLanguage) {
    for (const Locale& locale : Localization::AvailableLocales()) {
        // Selected before the settings are pushed, so all three pop-ups of this round are built in
        // that language.
        Localization::SelectLocale(locale.code);
        popUps.RequestPush(&settings);
        RunFor(2);
        Picture("pop_up_settings_" + locale.code);
        Tap("language/control");
        RunFor(2);
        Picture("pop_up_language_" + locale.code);
        // Pushed directly instead of by tapping a language: a tap on the one in use asks nothing,
        // and this way no other has to be picked.
        popUps.RequestPush(&confirm);
        RunFor(2);
        Picture("pop_up_language_confirm_" + locale.code);
        // Three pop-ups are open by now. All of them go, so the next locale starts from an empty
        // channel.
        popUps.RequestPopAll();
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguagePopUpPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
