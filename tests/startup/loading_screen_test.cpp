/*
 * Runs whole scene changes: a request from a SceneLoaderSO opens the loading scene as a cover,
 * which fades in, unloads the scenes on the shared list, loads the requested ones, tells the
 * receivers and fades out. The names to load and unload, the listeners and the time scale are
 * static, so a change depends on what the one before left, and the fixture resets them. Waiting is
 * done in simulated seconds chosen against the fade times set in the fixture.
 */
#include "startup/loading_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/loading_scene.h"
#include "engine/audio/audio_listener.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/scene_helpers/loading_cover.h"
#include "foundation/sequential_action_executor.h"
#include "services/ads/ad_manager.h"
#include "startup/loading_scene_name.h"
#include "startup/loading_screen_events.h"
#include "startup/receive_scenes_loaded_event.h"
#include "startup/save_manager.h"
#include "startup/scene_loader.h"
#include "startup/scene_loader_params.h"
#include "support/engine_test.h"

namespace rm {
namespace {

// Names of the receivers in the order they were told. Shared by the receivers in a test and
// emptied by the fixture.
std::vector<std::string> told;

// Adds its name to the shared list when told, so both the order and repeated notices can be seen.
class Receiver final : public Component, public IReceiveScenesLoadedEvent {
public:
    std::string name;
    int order = 0;

    int OrderIndex() const override { return order; }
    void OnScenesLoaded() override { told.push_back(name); }
};

/// Notes the time scale that a loaded scene's gameplay starts under.
class Gameplay final : public Component {
public:
    // Static because the component is created inside a scene, out of the tests' reach. The last
    // one to start leaves its value; -1 means none has.
    static inline float scaleAtStart = -1;

protected:
    void OnStarted() override { scaleAtStart = Time::Scale(); }
};

class LoadingScreenTest : public EngineTest {
protected:
    LoadingScreenTest() {
        told.clear();
        DefineLoadingScene();
        for (const char* name : {"Splash", "Cache", "Menu", "Stage"}) {
            Scenes::Define(name, [](SceneBuilder& scene) { scene.Root("content").Add<Gameplay>(); });
        }
        Gameplay::scaleAtStart = -1;
        // Makes it look as if an earlier change had loaded "Splash", so the first change in a test
        // takes it away.
        SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad = {"Splash"};
        LoadingScreen::ResetState();
        menu.scenesToLoad = {"Menu"};
        // Half a second each way for this loader and 0.2 for the other; the waits in the tests are
        // measured against these.
        menu.loadingFadeInTime = 0.5f;
        menu.loadingFadeOutTime = 0.5f;
        stage.scenesToLoad = {"Cache", "Stage"};
        stage.loadingFadeInTime = 0.2f;
        stage.loadingFadeOutTime = 0.2f;
        Scenes::Load("Splash", LoadSceneMode::Additive);
        // Lets the splash scene come in before a test begins.
        RunFrames();
    }

    ~LoadingScreenTest() override {
        Time::SetScale(1);
        // Tests end with different scenes open, so the defined ones are gone through and those
        // present are unloaded.
        for (const std::string& name : Scenes::DefinedNames()) {
            if (Scenes::Find(name)) Scenes::Unload(name);
        }
        for (const Ref<Receiver>& receiver : receivers) {
            // The listeners are held statically, so they are taken off before the object carrying
            // them is destroyed.
            if (receiver) LoadingScreen::RemoveScenesLoadedListener(Ref<IReceiveScenesLoadedEvent>(receiver));
        }
        if (keeper) Destroy(*keeper);
        RunFrames();
        SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad.clear();
        SaveManager::AutoSaveEnabled = false;
    }

    // Registers a receiver on an object that survives scene changes; in one of the changing scenes
    // it could be unloaded before the notice. The object is made on first use and shared.
    Ref<Receiver> AddReceiver(const std::string& name, int order) {
        if (!keeper) {
            keeper = SceneObject::Create("receivers");
            Scenes::KeepAlive(*keeper);
        }
        Receiver& receiver = keeper->Add<Receiver>();
        receiver.name = name;
        receiver.order = order;
        receivers.push_back(receiver);
        LoadingScreen::AddScenesLoadedListener(Ref<IReceiveScenesLoadedEvent>(receiver));
        return receiver;
    }

    static bool Loaded(const char* name) { return static_cast<bool>(Scenes::Find(name)); }

    SceneLoaderSO menu;
    SceneLoaderSO stage;
    Ref<SceneObject> keeper;
    std::vector<Ref<Receiver>> receivers;
};

TEST_F(LoadingScreenTest, ChangesScenesBehindTheCoverAndTellsReceiversInOrder) {
    // Added out of order on purpose. Lower numbers come first, and the two at 50 keep the order in
    // which they were added: -5, 0, 50, 50.
    AddReceiver("audio", 50);
    AddReceiver("tutorial", 0);
    AddReceiver("late audio", 50);
    AddReceiver("first", -5);
    std::vector<std::string> events;
    LoadingScreen::OnFadeInCompleted.Add(this, [&] { events.push_back("fade in"); });
    LoadingScreen::OnUnloadedScene.Add(this, [&](const std::string& name) { events.push_back("unloaded " + name); });
    LoadingScreen::OnStartLoadingScenes.Add(this, [&] { events.push_back("start loading"); });
    LoadingScreen::OnFadeOutCompleted.Add(this, [&] { events.push_back("fade out"); });
    LoadingCover::OnFadedOut.Add(this, [&] { events.push_back("uncovered"); });

    menu.StartLoading();
    // Two frames bring the loading scene in, so the cover exists from here on.
    RunFrames(2);
    ASSERT_TRUE(LoadingScreen::IsLoading());
    EXPECT_TRUE(SaveManager::IsLoadingScreen()) << "Auto-save holds back";
    EXPECT_TRUE(AdManager::dependencies.loadingScreenIsLoading()) << "Ads do not preload";
    EXPECT_TRUE(SaveManager::AutoSaveEnabled);
    EXPECT_EQ(Time::Scale(), 0);
    const Ref<CanvasGroup> cover = Scenes::FindFirst<CanvasGroup>();
    ASSERT_TRUE(cover);
    // Half of the 0.5 second fade-in, so the cover should be about half opaque. The bounds are
    // wide enough for a frame more or less.
    RunFor(0.25);
    EXPECT_GT(cover->alpha, 0.2f) << "The fade-in runs on real time while the clock is stopped";
    EXPECT_LT(cover->alpha, 1);
    EXPECT_TRUE(Loaded("Splash"));

    // Three seconds leave ample time for both fades and the loads between them.
    RunFor(3);
    EXPECT_FALSE(LoadingScreen::IsLoading());
    EXPECT_FALSE(SaveManager::IsLoadingScreen());
    EXPECT_FALSE(Loaded("Splash"));
    EXPECT_FALSE(Loaded(loadingSceneName));
    ASSERT_TRUE(Loaded("Menu"));
    EXPECT_EQ(&Scenes::Active(), Scenes::Find("Menu").Get());
    EXPECT_EQ(Time::Scale(), 1);
    // Had "Menu" started while the clock was stopped for the change, it would have left 0 here.
    EXPECT_EQ(Gameplay::scaleAtStart, 1);
    EXPECT_EQ(told, (std::vector<std::string>{"first", "tutorial", "audio", "late audio"}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"fade in", "unloaded Splash", "start loading", "fade out", "uncovered"}));
    // The scenes just loaded become the ones to unload next time, which ties one change to the
    // next.
    EXPECT_EQ(SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad, std::vector<std::string>{"Menu"});
}

TEST_F(LoadingScreenTest, TheArtOfTheScenesTakenAwayGoesWithThem) {
    // A page and more of pictures, as a splash's full-screen art fills them.
    const std::vector<std::uint32_t> picture(std::size_t{1500} * 1500, 0xff00ff00u);
    // The second picture does not fit beside the first, so the atlas has to open another page.
    for (int i = 0; i < 2; ++i) TextureAtlas::Pack({1500, 1500}, picture);
    ASSERT_GT(TextureAtlas::PageCount(), 1);
    menu.StartLoading();
    RunFor(3);
    ASSERT_TRUE(Loaded("Menu"));
    EXPECT_EQ(TextureAtlas::PageCount(), 1) << "only the white square is left for what draws next";
}

TEST_F(LoadingScreenTest, TheNextChangeUnloadsOnlyWhatTheLastOneLoaded) {
    // Loaded outside a change, so it is not on the list of scenes to unload.
    Scenes::Load("Cache", LoadSceneMode::Additive);
    RunFrames();
    menu.StartLoading();
    RunFor(3);
    // Without "Cache", which is already open and should be left as it is.
    stage.scenesToLoad = {"Stage"};
    stage.StartLoading();
    RunFor(3);

    EXPECT_TRUE(Loaded("Cache"));
    EXPECT_FALSE(Loaded("Menu"));
    ASSERT_TRUE(Loaded("Stage"));
    // The new scene is made active, not the older "Cache" that is still open.
    EXPECT_EQ(&Scenes::Active(), Scenes::Find("Stage").Get());
}

TEST_F(LoadingScreenTest, RefusesASecondRequestWhileOneRuns) {
    menu.StartLoading();
    // The cover exists after these frames, so the next request is refused with an error. Two
    // requests within one frame take another path, tested below.
    RunFrames(2);
    stage.StartLoading();
    ExpectError("one was already loading");
    RunFor(3);

    EXPECT_TRUE(Loaded("Menu"));
    EXPECT_FALSE(Loaded("Stage"));
    // The refused request has not replaced the names that the running change still reads.
    EXPECT_EQ(SceneLoaderParams::sceneNamesToLoad, std::vector<std::string>{"Menu"});
}

TEST_F(LoadingScreenTest, ASecondCoverOpenedBeforeTheFirstExistsRemovesItself) {
    menu.StartLoading();
    // No cover exists yet, so this request is not refused; both open one, and the extra cover goes
    // away without an error.
    menu.StartLoading();
    RunFor(3);

    EXPECT_FALSE(LoadingScreen::IsLoading());
    EXPECT_FALSE(Loaded(loadingSceneName));
    EXPECT_TRUE(Loaded("Menu"));
    EXPECT_FALSE(Loaded("Splash"));
}

TEST_F(LoadingScreenTest, CountsEveryOtherSceneLoadTowardsTheRequestedOnes) {
    AddReceiver("tutorial", 0);
    stage.StartLoading();
    RunFrames(2);
    // A scene loaded by other code during the change counts, so the receivers hear before the last set scene is in.
    Scenes::Load("Menu", LoadSceneMode::Additive);
    RunFor(3);
    // Three scenes come in against two requested, yet the receiver is told once.
    EXPECT_EQ(told, std::vector<std::string>{"tutorial"});
    EXPECT_FALSE(LoadingScreen::IsLoading());
}

TEST_F(LoadingScreenTest, AReceiverAfterTheNoticeIsToldAtOnceAndNotKept) {
    const Ref<Receiver> during = AddReceiver("during", 0);
    menu.StartLoading();
    // Just past the 0.5 second fade-in: the change is under way and the receivers have not been
    // told, so one added now still waits its turn.
    RunFor(0.6);
    ASSERT_TRUE(LoadingScreen::IsLoading());
    const Ref<Receiver> stays = AddReceiver("while loading", 10);
    // At 1.5 seconds the notice has gone out, in order of number: 0, then 10.
    RunFor(0.9);
    ASSERT_EQ(told, (std::vector<std::string>{"during", "while loading"}));
    AddReceiver("late", 5);
    // Told during the call that adds it, with no frame run in between.
    EXPECT_EQ(told.back(), "late");

    told.clear();
    stage.StartLoading();
    RunFor(3);
    // "late" is missing from the second change, so being told at once did not also put it on the
    // list.
    EXPECT_EQ(told, (std::vector<std::string>{"during", "while loading"}));
}

TEST_F(LoadingScreenTest, AnUnloadListNamingAMissingSceneDoesNotHoldTheChange) {
    // "Stage" is defined but not open, so there is nothing to unload for it and the change must go
    // on without it.
    SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad = {"Splash", "Stage"};
    menu.StartLoading();
    RunFor(3);
    EXPECT_FALSE(LoadingScreen::IsLoading());
    EXPECT_TRUE(Loaded("Menu"));
}

TEST_F(LoadingScreenTest, PlugsInTheAudioWithoutTheAudioKnowingOfIt) {
    // The audio manager sits on the kept object, as the receivers do elsewhere, so it is there
    // when the new scenes load.
    keeper = SceneObject::Create("audio");
    Scenes::KeepAlive(*keeper);
    keeper->Add<AudioManager>();
    RunFrames();
    AudioListener::SetPaused(true);
    menu.StartLoading();
    // 0.3 of the 0.5 second fade-in, so no scene has been changed yet.
    RunFor(0.3);
    EXPECT_TRUE(AudioListener::IsPaused()) << "Still covering";
    RunFor(3);
    EXPECT_FALSE(AudioListener::IsPaused()) << "Loading the new scenes lets the audio play again";
}

// Notes that it ran, then leaves its completion to somebody else. Nobody here gives it, so it
// holds the queue. The flag is held by reference and must outlive the routine.
Routine Hanging(bool& ran) {
    ran = true;
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

TEST_F(LoadingScreenTest, AnActionLeftWaitingByTheOldScenesDoesNotLockTheQueue) {
    bool first = false;
    bool second = false;
    ASSERT_TRUE(SequentialActionExecutor::TryExecute(Hanging(first), 0, "offer"));
    RunFor(1);
    ASSERT_TRUE(first);
    menu.StartLoading();
    RunFor(3);

    // Being accepted could still mean waiting behind the first action, so the flag below must show
    // that this one ran.
    EXPECT_TRUE(SequentialActionExecutor::TryExecute(Hanging(second), 0, "offer"));
    RunFor(1);
    EXPECT_TRUE(second);
    // The second action is waiting too and refers to a local flag, so it is dropped before the
    // test returns.
    SequentialActionExecutor::ResetState();
}

TEST_F(LoadingScreenTest, FadeInNoticesReachEveryListenerOrOnlyThoseOfTheSceneLoaded) {
    keeper = SceneObject::Create("listeners");
    Scenes::KeepAlive(*keeper);
    // Inactive while the scene filter is set, so the listeners come into use fully set up.
    keeper->SetActive(false);
    auto& always = keeper->Add<LoadingScreenEvents>();
    auto& stageOnly = keeper->Add<LoadingScreenEvents>();
    stageOnly.invokeEventsForSpecificTargetScene = true;
    stageOnly.targetScene = "Stage";
    keeper->SetActive(true);
    std::vector<std::string> heard;
    always.OnFadeInCompleted.Add(this, [&] { heard.emplace_back("always"); });
    stageOnly.OnFadeInCompleted.Add(this, [&] { heard.emplace_back("stage"); });

    menu.StartLoading();
    RunFor(3);
    EXPECT_EQ(heard, std::vector<std::string>{"always"});
    stage.StartLoading();
    RunFor(3);
    // The first change is to "Menu", which the filtered listener ignores. The second is to "Stage"
    // and reaches both.
    EXPECT_EQ(heard, (std::vector<std::string>{"always", "always", "stage"}));
}

}  // namespace
}  // namespace rm
