/*
 * Shows errors through a real pop-up layer and follows the way from an error back to the start-up
 * scene. The handler finds the layer through the shared channel and builds its pop-up from the
 * template, so the tests read the text and buttons the player would get. For the restart, a record
 * in the auto-saver notes whether it was written before the restart flag was set. The flag, the
 * time scale and the canvases are static and are put back after a test.
 */
#include "startup/error_handler_behaviour.h"

#include <nlohmann/json.hpp>

#include "content/info_pop_up.h"
#include "engine/canvas/button.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/game_assets.h"
#include "foundation/saves/data_persistence.h"
#include "foundation/saves/saveable.h"
#include "startup/save_manager.h"
#include "startup/splash_loading.h"
#include "startup/splash_scene_name.h"
#include "support/data_folder_test.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/info_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

// What the record below stores. It stands outside the unnamed namespace, beside its JsonText
// specialisation, which has to be in rm itself.
struct RestartMark {
    bool splashReset = false;
};

template <>
struct JsonText<RestartMark> {
    static std::string Write(const RestartMark& mark) { return nlohmann::json{{"reset", mark.splashReset}}.dump(); }
    // Throws if the text is not JSON or has no "reset", so a damaged record cannot pass for false.
    static RestartMark Read(std::string_view text) { return {nlohmann::json::parse(text).at("reset").get<bool>()}; }
};

namespace {

/// A record that notes whether the restart had begun when it was written.
class RestartMarkFile final : public ISaveable {
public:
    bool IsDirty() const override { return dirty; }
    const std::string& FileName() const override { return name; }
    void SetDirty(bool value) override { dirty = value; }
    void WriteTemporary() const override {
        // True means the restart flag was still unset at this write. The list is mutable because
        // writing is a const operation.
        writtenBeforeRestart.push_back(!SplashLoading::IsSplashReset);
        DataPersistence::WriteTemporary(name, RestartMark{SplashLoading::IsSplashReset}, true);
    }

    mutable std::vector<bool> writtenBeforeRestart;
    // Starts dirty, so the first pass writes it without further setup.
    bool dirty = true;

private:
    std::string name = "restart_mark";
};

class ErrorHandlerTest : public DataFolderTest {
protected:
    ErrorHandlerTest() {
        UseGameAssets();
        Localization::Load();
        Builder layer(SceneObject::Create("pop-ups"));
        layer.Add<EventSystemSingleton>();
        controller = &AddPopUpLayer(layer, channel);

        handler = &SceneObject::Create("error handler").Add<ErrorHandlerBehaviour>();
        handler->popUpChannelSO = &channel;
        handler->infoPopUpScreen = &info;
        // Lets the new components start before a test calls the handler.
        RunFrames();
    }
    ~ErrorHandlerTest() override {
        SplashLoading::IsSplashReset = false;
        Time::SetScale(1);
        // Just one test brings this scene in, so it may not be there.
        if (Scenes::Find(splashSceneName)) Scenes::Unload(splashSceneName);
        if (saver) Destroy(saver->Object());
        // The handler outlives scene changes, so it is destroyed by hand, or it would still be
        // there for the next test.
        if (handler) Destroy(handler->Object());
        RunFrames();
        CanvasController::ClearAll();
    }

    // The first pop-up under the layer's content, or null when none is open.
    Ref<InfoPopUpScreen> Shown() const {
        return controller->contentRoot->ChildCount() ? controller->contentRoot->Child(0).Find<InfoPopUpScreen>()
                                                     : nullptr;
    }

    PopUpChannelSO channel{"pop-ups"};
    // The template calls back into this fixture and uses its channel, so it must not be used once
    // the fixture is gone.
    Template info{"info pop-up", [this](Builder root) { BuildInfoPopUp(root, channel); }};
    PopUpController* controller;
    Ref<ErrorHandlerBehaviour> handler;
    Ref<SaveManager> saver;
};

TEST_F(ErrorHandlerTest, AGenericErrorShowsItsCodeAndItsCloseButtonOnlyCloses) {
    EXPECT_EQ(ErrorHandlerBehaviour::instance, handler);
    int closed = 0;
    // The callback counts, so closing twice would show as 2 and not merely as "closed".
    handler->HandleGenericError(115586, [&] { ++closed; });

    const Ref<InfoPopUpScreen> shown = Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleText->Content(), Localization::Get("System", "sys_error_title_generic"));
    EXPECT_EQ(shown->infoText->Content(), Localization::Get("System", "sys_error_generic", {{"error", "115586"}}));
    // Both sides of the comparison above come from the same lookup, so it would also hold if the
    // text had no place for the code; this looks for the digits themselves.
    EXPECT_NE(shown->infoText->Content().find("115586"), std::string::npos);
    ASSERT_TRUE(shown->closeButton->IsActiveSelf());

    shown->closeButton->Get<Button>().onClick.Raise();
    // The pop-up takes itself away over the following frames, so the layer is empty only after
    // them.
    RunFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(controller->Count(), 0);
    EXPECT_EQ(controller->contentRoot->ChildCount(), 0);
    EXPECT_FALSE(SplashLoading::IsSplashReset) << "Closing is not a restart";
    EXPECT_FALSE(Scenes::Find(splashSceneName));
}

TEST_F(ErrorHandlerTest, AnErrorWithoutButtonsHidesTheCloseButton) {
    handler->ShowError("Title", "Message", true);
    const Ref<InfoPopUpScreen> shown = Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleText->Content(), "Title");
    EXPECT_EQ(shown->infoText->Content(), "Message");
    EXPECT_FALSE(shown->closeButton->IsActiveSelf());
}

TEST_F(ErrorHandlerTest, SavingAndSendingToTheStartUpSceneSavesFirstAndSurvivesTheRestart) {
    // The scene has to be defined before the handler can load it.
    Scenes::Define(splashSceneName, [](SceneBuilder& scene) { scene.Root("splash artwork"); });
    saver = SceneObject::Create("global systems").Add<SaveManager>();
    RestartMarkFile mark;
    saver->AddToAutoSave(mark);

    handler->SaveAndSendToSplash();
    // Read before any frame has run: the save is done within the call, once, and with the restart
    // flag still unset.
    EXPECT_EQ(mark.writtenBeforeRestart, std::vector<bool>{true});
    EXPECT_FALSE(mark.IsDirty());
    // The restart itself needs frames to change the scenes.
    RunFrames(3);

    EXPECT_TRUE(SplashLoading::IsSplashReset);
    EXPECT_EQ(Scenes::Active().Name(), splashSceneName);
    EXPECT_TRUE(handler) << "The error handler keeps itself alive";
    EXPECT_EQ(ErrorHandlerBehaviour::instance, handler);
    // The record is local to this test but the saver lives until the fixture goes, so it must be
    // taken off the list first.
    saver->RemoveFromAutoSave(mark);
}

}  // namespace
}  // namespace rm
