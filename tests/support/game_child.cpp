#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "content/game.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/render/draw_list.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "platform/data_folder.h"
#include "platform/window.h"
#include "support/game_driver.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

constexpr int commandFd = 3;
constexpr int answerFd = 4;

struct Child {
    double frameSeconds = 1.0 / 60;
    std::vector<std::string> errors;
    bool quitting = false;
};

Child& State() {
    static Child child;
    return child;
}

/// The object whose name is `name`, or whose path ends in it. Throws when none or several match.
SceneObject& FindObject(std::string_view name) {
    std::vector<SceneObject*> matches;
    Scenes::Walk(Search::IncludeInactive, [&](SceneObject& object) {
        const std::string path = object.Path();
        if (object.name == name || (path.size() > name.size() && path.ends_with(name) &&
                                    path[path.size() - name.size() - 1] == '/')) {
            matches.push_back(&object);
        }
        return true;
    });
    if (matches.empty()) throw std::runtime_error(fmt::format("no object is named '{}'", name));
    if (matches.size() > 1) {
        std::string paths;
        for (const SceneObject* match : matches) paths += "\n  " + match->Path();
        throw std::runtime_error(fmt::format("{} objects are named '{}':{}", matches.size(), name, paths));
    }
    return *matches.front();
}

bool Exists(std::string_view name) {
    try {
        FindObject(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

using Handler = std::function<Json(const Json&)>;

const std::map<std::string, Handler, std::less<>>& Handlers() {
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"ready", [](const Json&) { return Json(true); }},
        {"frames",
         [](const Json& command) {
             const int count = command.at("count").get<int>();
             for (int i = 0; i < count; ++i) FrameLoop::RunFrame(State().frameSeconds);
             return Json(true);
         }},
        {"exists", [](const Json& command) { return Json(Exists(command.at("name").get<std::string>())); }},
        {"screenshot",
         [](const Json& command) {
             DrawList list;
             App::DrawFrame(list);
             Window::SaveFrame(command.at("file").get<std::string>());
             return Json(true);
         }},
        {"quit",
         [](const Json&) {
             // Closing the game is going to the background first: that is when it saves.
             Lifecycle::ApplicationPaused(true);
             State().quitting = true;
             return Json(true);
         }},
    };
    return handlers;
}

Json Answer(const std::string& line) {
    Json answer;
    try {
        const Json command = Json::parse(line);
        const std::string verb = command.at("do").get<std::string>();
        const auto handler = Handlers().find(verb);
        if (handler == Handlers().end()) throw std::runtime_error("unknown command '" + verb + "'");
        answer = {{"ok", true}, {"value", handler->second(command)}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"message", error.what()}};
    }
    answer["errors"] = std::exchange(State().errors, {});
    return answer;
}

bool ReadCommand(std::string& pending, std::string& line) {
    while (true) {
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t count = read(commandFd, buffer, sizeof buffer);
        if (count <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(count));
    }
}

void WriteAnswer(const Json& answer) {
    const std::string text = answer.dump() + '\n';
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(answerFd, text.data() + written, text.size() - written);
        if (count <= 0) throw std::runtime_error("the driver is gone");
        written += static_cast<std::size_t>(count);
    }
}

}  // namespace

int ServeGameDriver(int argc, char** argv) {
    Child& child = State();
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seed") Random::Seed(std::stoull(argv[i + 1]));
        if (option == "--fps") child.frameSeconds = 1.0 / std::stoi(argv[i + 1]);
        if (option == "--data") DataFolder::SetPath(argv[i + 1]);
    }
    Log::OnWritten.Add(Owner::Process(), [](Log::Level level, const std::string& message) {
        if (level >= Log::Level::Error) State().errors.push_back(message);
    });

    const OffscreenDisplay display;
    Game::DefineScenes();
    Scenes::Load(Game::FirstScene(), LoadSceneMode::Single);

    std::string pending, line;
    while (!child.quitting && ReadCommand(pending, line)) WriteAnswer(Answer(line));
    return 0;
}

}  // namespace rm
