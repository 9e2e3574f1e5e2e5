/*
 * Keeps the program's scenes in one shared state and works through a queue of requested loads and
 * unloads. Load and Unload put a request in the queue, and RunOperations takes them from its
 * front. A request and its handles share one state object, so the progress written here shows in
 * every copy of the handle. Unloading has two steps: a scene is first marked, then FinishUnloads
 * sweeps and erases the marked scenes together. RunLoad goes through the same step before it
 * builds, so marked scenes leave before the new one arrives.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/builder.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/time.h"

namespace rm {

struct SceneOperation::State {
    std::string nameToLoad;  // Empty for an unload.
    LoadSceneMode mode = LoadSceneMode::Additive;
    Ref<Scene> sceneToUnload;
    bool allowed = true;
    // A load starts at heldProgress and an unload at 0; both end at exactly 1.
    float progress = 0;
};

bool SceneOperation::IsDone() const {
    // The exact comparison works because 1 is assigned as it stands, not reached by adding up
    // steps.
    return state->progress == 1;
}

float SceneOperation::Progress() const {
    return state->progress;
}

void SceneOperation::AllowActivation(bool allow) const {
    state->allowed = allow;
}

Wait SceneOperation::operator co_await() const {
    // The lambda holds its own copy of the handle, so the shared state outlives a temporary that
    // was awaited.
    return Until([operation = *this] { return operation.IsDone(); });
}

struct Scenes::State {
    OrderedMap<std::string, Build> definitions;
    // Kept outside `loaded`, so neither a single load nor Find by name reaches it.
    Scene lasting{"Lasting"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::deque<std::shared_ptr<SceneOperation::State>> operations;
    std::int64_t loadsRun = 0;
};

void Scenes::Define(std::string name, Build build) {
    Immortal<State>().definitions[name] = std::move(build);
}

std::vector<std::string> Scenes::DefinedNames() {
    std::vector<std::string> names;
    for (const auto& [name, build] : Immortal<State>().definitions) names.push_back(name);
    return names;
}

SceneOperation Scenes::Load(const std::string& name, LoadSceneMode mode) {
    auto& state = Immortal<State>();
    // An unknown name fails here, in the caller, and not later when the queue runs.
    if (!state.definitions.Contains(name)) throw std::invalid_argument("There is no scene named '" + name + "'");
    // A scene is built from code, with nothing to read beforehand, so its load is ready to activate as soon as it is
    // asked for: a caller that holds it back can let it through in the same frame, and it is built in the next.
    const SceneOperation::State load{.nameToLoad = name, .mode = mode, .progress = SceneOperation::heldProgress};
    return SceneOperation(state.operations.emplace_back(std::make_shared<SceneOperation::State>(load)));
}

SceneOperation Scenes::Unload(Ref<Scene> scene) {
    auto& state = Immortal<State>();
    const auto unload = std::make_shared<SceneOperation::State>();
    unload->sceneToUnload = scene;
    // An empty reference or the lasting scene is never queued; the caller gets an operation that
    // is already done.
    if (scene && scene != state.lasting) {
        state.operations.push_back(unload);
    } else {
        unload->progress = 1;
    }
    return SceneOperation(unload);
}

std::int64_t Scenes::LoadsRun() {
    return Immortal<State>().loadsRun;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const auto& scene : Immortal<State>().loaded) {
        // When a scene was loaded twice under one name, the one loaded first is found.
        if (scene->name == name) return *scene;
    }
    return nullptr;
}

Scene& Scenes::Active() {
    auto& state = Immortal<State>();
    if (state.active) return *state.active;
    // With no active scene set, the latest loaded one stands in, and the lasting scene when none
    // is loaded.
    return state.loaded.empty() ? state.lasting : *state.loaded.back();
}

void Scenes::SetActive(Scene& scene) {
    Immortal<State>().active = scene;
}

void Scenes::Move(SceneObject& object, Scene& scene) {
    object.MoveUnder(nullptr, scene, Keep::World);
}

void Scenes::KeepAlive(SceneObject& object) {
    Move(object, Immortal<State>().lasting);
}

void Scenes::Walk(Search search, const std::function<bool(SceneObject&)>& visit) {
    const auto walk = [&](const Scene& scene) {
        // Goes by index and reads the size anew each time, because `visit` may add roots, and a
        // growing vector would invalidate iterators.
        for (std::size_t i = 0; i < scene.roots.size(); ++i) {
            const SceneObject& root = *scene.roots[i];
            const bool wanted = root.IsActiveInHierarchy() || search == Search::IncludeInactive;
            if (wanted && !root.Walk(search, visit)) return false;
        }
        return true;
    };
    const auto& state = Immortal<State>();
    if (!walk(state.lasting)) return;
    for (const auto& scene : state.loaded) {
        if (!walk(*scene)) return;
    }
}

// Runs the requests that were queued on entry and stops at the first one held back. With three
// queued and the second held, the first runs and the other two stay in order.
void Scenes::RunOperations() {
    auto& operations = Immortal<State>().operations;
    for (const auto& operation : operations) operation->progress = SceneOperation::heldProgress;

    // What these operations' hooks request in turn waits for the next frame.
    for (std::size_t left = operations.size(); left > 0 && operations.front()->allowed; --left) {
        // This copy keeps the state alive after the pop, even if the caller has dropped its
        // handle.
        const auto operation = operations.front();
        operations.pop_front();
        if (!operation->nameToLoad.empty()) {
            RunLoad(*operation);
        } else if (operation->sceneToUnload) {
            // The reference is tested first because an earlier load in the queue may already have
            // removed the scene. This only marks it, so unloads in a row share one sweep.
            operation->sceneToUnload->unloading = true;
        }
        operation->progress = 1;
    }
    FinishUnloads();
}

void Scenes::RunLoad(const SceneOperation::State& load) {
    auto& state = Immortal<State>();
    const bool single = load.mode == LoadSceneMode::Single;
    // The `|=` keeps marks set by unloads earlier in the queue, which an additive load must not
    // erase.
    for (const auto& scene : state.loaded) scene->unloading |= single;
    FinishUnloads();

    // The reference is to the scene on the heap, so it holds even if `loaded` grows.
    Scene& scene = *state.loaded.emplace_back(std::make_unique<Scene>(load.nameToLoad));
    ++state.loadsRun;
    if (!state.active) state.active = scene;
    if (single) Time::sceneLoadTime = Time::now;

    SceneBuilder builder(scene);
    // An exception in the build function skips both Finish and OnLoaded.
    Guarded([&] {
        state.definitions.At(scene.name)(builder);
        builder.Finish();
        OnLoaded.Raise(scene);
    });
}

// Scenes that unload together share one sweep, so their last hooks can still reach each other.
void Scenes::FinishUnloads() {
    auto& loaded = Immortal<State>().loaded;
    // The names are copied because the scenes no longer exist when OnUnloaded is raised.
    std::vector<std::string> names;
    for (const auto& scene : loaded) {
        if (scene->unloading) names.push_back(scene->name);
    }
    if (names.empty()) return;

    // The sweep comes before the erase, while the marked scenes are still in the list where
    // DoomUnloadingRoots looks for them.
    Lifecycle::Sweep();
    std::erase_if(loaded, [](const auto& scene) { return scene->unloading; });
    for (const std::string& name : names) Guarded([&] { OnUnloaded.Raise(name); });
}

void Scenes::DoomUnloadingRoots() {
    for (const auto& scene : Immortal<State>().loaded) {
        if (!scene->unloading) continue;
        // Dooming the roots is enough: IsDoomed asks the ancestors too.
        for (const auto& root : scene->roots) Lifecycle::Doom(*root);
    }
}

}  // namespace rm
