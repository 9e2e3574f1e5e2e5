#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace rm {

class SceneBuilder;

/// A loaded scene: the owner of some root objects.
class Scene final : public Trackable {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class Scenes;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    bool unloading = false;
};

enum class LoadSceneMode { Single, Additive };

/// A requested load or unload. Copies share one state; awaiting it waits until it is done.
class SceneOperation {
public:
    /// The progress at which a load waits while its activation is held back.
    static constexpr float heldProgress = 0.9f;

    bool IsDone() const;
    float Progress() const;
    /// A held load also holds up every operation requested after it.
    void AllowActivation(bool allow) const;
    Wait operator co_await() const;

private:
    friend class Scenes;
    struct State;

    explicit SceneOperation(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// The scenes of the program. Loads and unloads happen at the start of the next frame, in the order they were asked.
class Scenes {
public:
    using Build = std::function<void(SceneBuilder&)>;

    /// Raised after the scene's created and enabled hooks, before its started hooks.
    static inline Event<Scene&> OnLoaded;
    /// Raised with the scene's name once its objects are gone.
    static inline Event<const std::string&> OnUnloaded;

    static void Define(std::string name, Build build);
    static std::vector<std::string> DefinedNames();

    /// A single load first unloads every scene, and makes the new one active. Throws for an unknown name.
    static SceneOperation Load(const std::string& name, LoadSceneMode mode);
    /// A scene that is not loaded is done at once, with no notice.
    static SceneOperation Unload(Ref<Scene> scene);
    static SceneOperation Unload(std::string_view name) { return Unload(Find(name)); }

    static Ref<Scene> Find(std::string_view name);
    /// How many scenes have loaded since the program began: a change tells that one has just been built.
    static std::int64_t LoadsRun();
    /// The scene that receives new roots.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Makes the object a root of `scene`.
    static void Move(SceneObject& object, Scene& scene);
    /// Makes the object a root that survives every scene change.
    static void KeepAlive(SceneObject& object);

    /// Visits every object of every scene until `visit` answers false.
    static void Walk(Search search, const std::function<bool(SceneObject&)>& visit);
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly);
    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly);

private:
    friend class FrameLoop;
    friend class Lifecycle;
    struct State;

    static void RunOperations();
    static void RunLoad(const SceneOperation::State& load);
    static void FinishUnloads();
    static void DoomUnloadingRoots();
};

template <class T>
std::vector<Ref<T>> Scenes::FindAll(Search search) {
    std::vector<Ref<T>> found;
    Walk(search, [&](SceneObject& object) {
        for (const Ref<T>& match : object.FindAll<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
Ref<T> Scenes::FindFirst(Search search) {
    Ref<T> found;
    Walk(search, [&](SceneObject& object) { return !(found = object.Find<T>()); });
    return found;
}

}  // namespace rm
