/*
 * Decides when each component's hooks run. Changes of flags or parent arrive through Refresh,
 * which compares what should run with what does, calls the hooks that are due and queues
 * components for starting and ticking. RunTick first empties the start queue, then walks the list
 * for its tick. Doomed things stay alive in their own lists until Sweep has run their last hooks
 * and freed them. The lists are shared state and hold refs, which are checked for null wherever
 * the target may be gone.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scenes.h"

namespace rm {

struct Lifecycle::State {
    std::int64_t componentsAdded = 0;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<Component>> ticking[Component::tickCount];
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

void Lifecycle::Admit(Component& component) {
    // Both ranks follow the order of adding, until a SceneBuilder overrides them.
    component.creationRank = component.startRank = ++Immortal<State>().componentsAdded;
    Refresh(component);
}

void Lifecycle::Create(Component& component) {
    if (component.created || component.doomed || !component.object->activeInHierarchy) return;
    // Set before the hook, so that a refresh from inside OnCreated cannot create the component
    // twice.
    component.created = true;
    Guarded([&] { component.OnCreated(); });
}

void Lifecycle::Refresh(Component& component) {
    // Comes before the flags are read, as OnCreated may disable the component or its object.
    Create(component);
    const bool shouldRun = component.enabled && !component.doomed && component.object->activeInHierarchy;
    if (component.running == shouldRun) return;
    // Also set before the hooks: if OnEnabled disables the component, the nested refresh sees it
    // running and calls OnDisabled at once.
    component.running = shouldRun;
    if (!shouldRun) {
        Guarded([&] { component.OnDisabled(); });
        return;
    }

    auto& state = Immortal<State>();
    // Disabling and enabling again before the start queues it twice; Start ignores the second
    // entry.
    if (!component.started) state.waitingToStart.emplace_back(component);
    for (int tick = 0; tick < Component::tickCount; ++tick) {
        // The listed flag stays set until RunTick drops the entry, so switching off and on between
        // ticks adds no duplicate.
        if (component.listening[tick] && !std::exchange(component.listed[tick], true)) {
            state.ticking[tick].emplace_back(component);
        }
    }
    Guarded([&] { component.OnEnabled(); });
}

void Lifecycle::Refresh(std::span<SceneObject* const> trees) {
    // All flags change before any hook runs, and each hook looks at them afresh, so hooks may switch objects freely.
    std::vector<Component*> affected;
    for (SceneObject* tree : trees) UpdateFlags(*tree, affected);
    std::ranges::sort(affected, {}, &Component::creationRank);
    // A separate pass, so that every OnCreated here has run before the first OnEnabled.
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf && !object.building && (!object.parent || object.parent->activeInHierarchy);
    // Descendants depend on this flag alone from above, so if it has not changed, nothing below
    // needs a visit.
    if (object.activeInHierarchy == active) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (const auto& child : object.children) UpdateFlags(*child, affected);
}

void Lifecycle::RunStarts() {
    auto& waiting = Immortal<State>().waitingToStart;
    // Start hooks may enable further components, which land in the emptied queue and form the next
    // batch.
    while (!waiting.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(waiting, {});
        // Must precede the sort, which dereferences every entry.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->startRank; });
        for (const Ref<Component>& component : batch) Start(*component);
    }
}

void Lifecycle::Start(Component& component) {
    // One that was disabled while waiting leaves the queue unstarted; Refresh queues it again when
    // it is next enabled.
    if (component.started || !component.running) return;
    component.started = true;
    Guarded([&] { component.OnStarted(); });
}

void Lifecycle::RunTick(Component::Tick tick, void (Component::*hook)()) {
    RunStarts();
    auto& list = Immortal<State>().ticking[tick];
    // The count is fixed beforehand, so components enabled by a hook wait for the next run of this
    // tick. Indexing survives the list growing meanwhile.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running && component->started) Guarded([&] { (component->*hook)(); });
    }
    // Drops what is gone, stopped or no longer listening. A component that does not override the
    // hook is thus called once: the default clears listening, and Refresh will not list it again.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (!component) return true;
        component->listed[tick] = component->running && component->listening[tick];
        return !component->listed[tick];
    });
}

template <class F>
void Lifecycle::ForEachCreated(SceneObject& object, F call) {
    // Size and activity are read afresh at each step, because a hook may add components or switch
    // the object off.
    for (std::size_t i = 0; i < object.components.size() && object.activeInHierarchy; ++i) {
        Component& component = *object.components[i];
        if (component.created) Guarded([&] { call(component); });
    }
}

void Lifecycle::Notify(SceneObject& object, void (Component::*hook)()) {
    ForEachCreated(object, [&](Component& component) { (component.*hook)(); });
}

void Lifecycle::Notify(SceneObject& object, Component::Trigger trigger, Collider& other) {
    static constexpr void (Component::* hooks[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                               &Component::OnTriggerExit};
    if (object.triggerHearers[trigger] == 0) return;
    ForEachCreated(object, [&](Component& component) {
        if (component.hearsTrigger[trigger]) (component.*hooks[trigger])(other);
    });
}

void Lifecycle::ApplicationPaused(bool paused) {
    // Gathered before any hook runs, so that hooks cannot change the tree under the walk.
    std::vector<SceneObject*> objects;
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        objects.push_back(&object);
        return true;
    });
    for (SceneObject* object : objects) {
        ForEachCreated(*object, [&](Component& component) { component.OnApplicationPaused(paused); });
    }
}

void Lifecycle::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) Immortal<State>().doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    // The component's doomed flag stays clear here, because CollectDoomed uses it to tell new
    // victims from old. Duplicate entries do no harm.
    Immortal<State>().doomedComponents.emplace_back(component);
}

void Lifecycle::Sweep() {
    // A last hook may doom, add or re-parent more, so look again until nothing new turns up.
    while (true) {
        std::vector<Component*> victims;
        CollectDoomed(victims);
        if (victims.empty()) break;
        // With doomed set, this can only disable. All victims are disabled before the first
        // OnDestroyed.
        for (Component* victim : victims) Refresh(*victim);
        for (Component* victim : victims) {
            if (victim->created) Guarded([&] { victim->OnDestroyed(); });
        }
    }
    Free();
}

void Lifecycle::CollectDoomed(std::vector<Component*>& victims) {
    const auto collect = [&](Component& component) {
        if (!std::exchange(component.doomed, true)) victims.push_back(&component);
    };
    Scenes::DoomUnloadingRoots();
    const auto& state = Immortal<State>();
    // The lists are scanned in full each round, as only Free empties them; the flag filters out
    // earlier victims, leaving just what a hook has added.
    for (const Ref<Component>& component : state.doomedComponents) collect(*component);
    for (const Ref<SceneObject>& tree : state.doomedObjects) {
        tree->Walk(Search::IncludeInactive, [&](SceneObject& object) {
            for (const auto& component : object.components) collect(*component);
            return true;
        });
    }
}

void Lifecycle::Free() {
    auto& state = Immortal<State>();
    // Components go before objects, while their owners still exist. A second entry for the same
    // component is null by then.
    for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
        if (!component) continue;
        SceneObject& object = component->Object();
        if (object.rect == component.Get()) object.rect = nullptr;
        for (int trigger = 0; trigger < Component::triggerCount; ++trigger) {
            if (component->hearsTrigger[trigger]) --object.triggerHearers[trigger];
        }
        object.components.erase(
            std::ranges::find(object.components, component.Get(), &std::unique_ptr<Component>::get));
    }
    for (const Ref<SceneObject>& object : std::exchange(state.doomedObjects, {})) {
        // Dropping the returned pointer destroys the object with its subtree. Doomed descendants
        // still to come then read as null.
        if (object) object->Detach();
    }
}

}  // namespace rm
