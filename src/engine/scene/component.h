#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routines.h"
#include "engine/scene/scene_object.h"

namespace rm {

class Collider;

/// One behaviour of a scene object, which owns it. Authored values are public fields that a template sets before any
/// hook runs. A class that expects subclasses makes the hooks it overrides protected, so that they can call them.
class Component : public Trackable {
public:
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between the enabled and the disabled hook.
    bool IsActiveAndEnabled() const { return running; }

    RoutineHandle StartRoutine(Routine routine) const { return Routines::Start(this, std::move(routine)); }
    /// `CallAfter(Seconds(0.5f), [this] { Explode(); })`
    RoutineHandle CallAfter(Wait wait, std::function<void()> callback) const {
        return Routines::CallAfter(this, std::move(wait), std::move(callback));
    }
    /// Stops this component's routines and delayed calls.
    void StopRoutines() const { Routines::StopAll(this); }

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class SceneObject;

    /// Once, when the object is first active, enabled or not. Of the components that become active together, all
    /// are created before any is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnStarted() {}
    // The three defaults take the component off their list, so only overriders cost anything per frame.
    virtual void OnPhysicsStep() { listening[physicsTick] = false; }
    virtual void OnUpdate() { listening[updateTick] = false; }
    virtual void OnLateUpdate() { listening[lateTick] = false; }
    virtual void OnDisabled() {}
    /// Only if it was created. Every `Ref` that was good in this frame still is.
    virtual void OnDestroyed() {}

    // These reach every created component of an active object, enabled or not.
    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnRectResized() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // Like the ticks, the trigger defaults stop the component hearing of them, as a crowd of contacts would otherwise
    // call every component of every object in them at every step.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);

    enum Tick { physicsTick, updateTick, lateTick, tickCount };
    enum Trigger { enterTrigger, stayTrigger, exitTrigger, triggerCount };
    void StopHearing(Trigger trigger);

    SceneObject* object = nullptr;
    std::int64_t creationRank = 0;
    std::int64_t startRank = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool listening[tickCount] = {true, true, true};
    bool listed[tickCount] = {};
    bool hearsTrigger[triggerCount] = {true, true, true};
};

/// Takes effect at the end of the frame. Asking twice, or for something already gone, is harmless.
void Destroy(Ref<SceneObject> object);
/// Removes just this component; its object stays.
void DestroyComponent(Ref<Component> component);

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
Ref<T> SceneObject::Find() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Get() const {
    const Ref<T> component = Find<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
}

template <class T>
Ref<T> SceneObject::FindInChildren(Search search) const {
    Ref<T> found;
    Walk(search, [&](SceneObject& object) { return !(found = object.Find<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Walk(search, [&](SceneObject& object) {
        for (const Ref<T>& match : object.FindAll<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
Ref<T> SceneObject::FindInParents() const {
    const Ref<T> own = Find<T>();
    return own || !parent ? own : parent->FindInParents<T>();
}

}  // namespace rm
