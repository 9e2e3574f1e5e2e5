// Saves a picture of named scenes as they look a moment after loading, one PNG each, for review and the docs.
//
//     screenshots [--out folder] [--seconds s] [--list] [scene ...]
//
// With no scene named it takes every scene the game defines.

#include <fmt/format.h>
#include <fmt/std.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "content/game.h"
#include "engine/app/app.h"
#include "engine/frame_loop.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "platform/data_folder.h"
#include "platform/window.h"

namespace rm {
namespace {

constexpr double frameSeconds = 1.0 / 60;

struct Options {
    std::filesystem::path out = "screenshots";
    double seconds = 1;
    bool list = false;
    std::vector<std::string> scenes;
};

Options Read(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (option == "--seconds" && hasValue) {
            options.seconds = std::stod(argv[++i]);
        } else if (option == "--list") {
            options.list = true;
        } else if (option.starts_with("--")) {
            throw std::invalid_argument(fmt::format("Unknown option {}", option));
        } else {
            options.scenes.push_back(option);
        }
    }
    return options;
}

// "Main Menu" becomes main_menu.png.
std::string FileNameOf(std::string scene) {
    std::ranges::transform(scene, scene.begin(),
                           [](unsigned char c) { return std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '_'; });
    return scene + ".png";
}

void Shoot(const std::string& scene, const Options& options) {
    Scenes::Load(scene, LoadSceneMode::Single);
    const int frames = std::max(1, static_cast<int>(options.seconds / frameSeconds));
    for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(frameSeconds);
    DrawList list;
    App::DrawFrame(list);
    const auto file = options.out / FileNameOf(scene);
    Window::SaveFrame(file);
    Window::Present();
    std::printf("%s\n", file.c_str());
}

int Run(int argc, char** argv) {
    const Options options = Read(argc, argv);
    Game::DefineScenes();
    if (options.list) {
        for (const auto& scene : Scenes::DefinedNames()) std::printf("%s\n", scene.c_str());
        return 0;
    }
    const auto scenes = options.scenes.empty() ? Scenes::DefinedNames() : options.scenes;

    // The scenes may save settings; the player's own stay out of reach.
    const auto data = std::filesystem::temp_directory_path() / fmt::format("ravelmoor-screenshots-{}", ::getpid());
    DataFolder::SetPath(data);
    std::filesystem::create_directories(options.out);
    App::OpenWindow();
    for (const auto& scene : scenes) Shoot(scene, options);
    App::Close();
    std::filesystem::remove_all(data);
    return 0;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    try {
        return rm::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots: %s\n", error.what());
        return 1;
    }
}
