// The game as players get it, timed from the inside, one figure set a run:
//     speed_probe launch <data folder>      the first picture, the menu taking a tap, and the memory it holds then
//     speed_probe background <data folder>  the processor time a minimised game uses, beside the menu's
//     speed_probe fight [--each-frame]      the frames of the last stage's heaviest battle, and each frame's times
// Each tells its figures on standard output (see probe_lines.h) and ends as the game ends when told to stop.
#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "content/game.h"
#include "engine/app/app.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "heaviest_fight.h"
#include "platform/data_folder.h"
#include "probe_lines.h"
#include "startup/loading_screen.h"
#include "startup/main_menu_scene_name.h"

namespace rm {
namespace {

using namespace std::chrono_literals;

/// The button a player taps first at the menu.
constexpr std::string_view playButton = "play";
/// After this the launch has failed, and the probe says so rather than wait for ever.
constexpr auto longestLaunch = 20s;
/// The menu's own pace, before it is minimised, and how long the minimised game is watched.
constexpr auto menuWatch = 2s;
constexpr auto settle = 1s;
constexpr auto backgroundWatch = 4s;

enum class Mode { Launch, Background };

struct Probe {
    Mode mode = Mode::Launch;
    bool pictured = false;
    bool atRest = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::thread watcher;
};

Probe& State() {
    static Probe probe;
    return probe;
}

/// Stops the game the way a player's system would, through the signal it treats as closing the window.
void AskToStop() {
    kill(getpid(), SIGTERM);
}

SceneObject* FindPlay() {
    SceneObject* found = nullptr;
    Scenes::Walk(Search::ActiveOnly, [&found](SceneObject& object) {
        if (object.name == playButton && object.HasRect()) found = &object;
        return !found;
    });
    return found;
}

/// The menu at rest: its scene up, the loading cover gone, input on, and a tap on Play would reach Play or the
/// pop-up that the menu opened over it.
bool MenuTakesATap() {
    if (Scenes::Active().Name() != mainMenuSceneName || LoadingScreen::IsLoading()) return false;
    if (!Pointer::InterfaceInputEnabled()) return false;
    const SceneObject* play = FindPlay();
    if (!play) return false;
    return static_cast<bool>(
        CanvasRaycast::Topmost(CanvasPoints::LocalToWindow(*play, play->Layout().LocalRect().Center())));
}

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

double ProcessorShare(std::chrono::steady_clock::duration watch) {
    const double before = probe::ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(watch);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return (probe::ProcessorSeconds() - before) / spent.count();
}

/// Runs beside the game's loop, which a minimised game stops: it watches the menu, minimises the game as the
/// platform would, watches again, brings the game back and stops it.
void WatchTheMinimisedGame() {
    probe::Tell("menu_cpu_per_s", ProcessorShare(menuWatch));
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::this_thread::sleep_for(settle);
    probe::Tell("background_cpu_per_s", ProcessorShare(backgroundWatch));
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    std::this_thread::sleep_for(settle);
    AskToStop();
}

void OnFramePresented() {
    Probe& probe = State();
    if (!probe.pictured) {
        probe.pictured = true;
        probe::Tell("first_picture", static_cast<double>(probe::Now()));
    }
    if (probe.atRest) return;
    if (!MenuTakesATap()) {
        if (std::chrono::steady_clock::now() - probe.started > longestLaunch) {
            probe::Tell("stuck", "the menu never took a tap");
            probe.atRest = true;
            AskToStop();
        }
        return;
    }
    probe.atRest = true;
    probe::Tell("menu_takes_a_tap", static_cast<double>(probe::Now()));
    probe::Tell("resident_kib", static_cast<double>(probe::ResidentKibibytes()));
    if (probe.mode == Mode::Launch) {
        AskToStop();
    } else {
        probe.watcher = std::thread(WatchTheMinimisedGame);
    }
}

int PlayTheGame(Mode mode, const std::string& dataFolder) {
    State().mode = mode;
    DataFolder::SetPath(dataFolder);
    App::OpenWindow();
    Game::DefineScenes();
    App::OnFramePresented.Add(Owner::Process(), &OnFramePresented);
    App::Run(Game::FirstScene());
    if (State().watcher.joinable()) State().watcher.join();
    App::Close();
    return 0;
}

int Run(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "fight") return MeasureHeaviestFight(argc > 2 && std::string_view(argv[2]) == "--each-frame");
    if ((mode == "launch" || mode == "background") && argc > 2) {
        return PlayTheGame(mode == "launch" ? Mode::Launch : Mode::Background, argv[2]);
    }
    std::fprintf(stderr, "usage: speed_probe launch|background <data folder>, or speed_probe fight [--each-frame]\n");
    return 2;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    try {
        return rm::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "speed_probe: %s\n", error.what());
        return 1;
    }
}
