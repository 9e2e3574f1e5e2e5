#pragma once

#include <initializer_list>
#include <span>

#include "engine/scene/component.h"

namespace rm {

/// Calls the components' hooks, each guarded, for the rest of the engine. Game code has no use for it.
class Lifecycle {
public:
    /// Takes in a component that was just added to its object.
    static void Admit(Component& component);
    /// Runs whichever created, enabled and disabled hooks are due after a change of flags or of parent.
    static void Refresh(Component& component);
    static void Refresh(std::span<SceneObject* const> trees);
    static void Refresh(std::initializer_list<SceneObject*> trees) { Refresh(std::span(trees)); }

    static void RunStarts();
    static void RunPhysicsStep() { RunTick(Component::physicsTick, &Component::OnPhysicsStep); }
    static void RunUpdates() { RunTick(Component::updateTick, &Component::OnUpdate); }
    static void RunLateUpdates() { RunTick(Component::lateTick, &Component::OnLateUpdate); }

    static void ApplicationPaused(bool paused);
    static void RectResized(SceneObject& object) { Notify(object, &Component::OnRectResized); }
    static void BecameVisible(SceneObject& object) { Notify(object, &Component::OnBecameVisible); }
    static void BecameInvisible(SceneObject& object) { Notify(object, &Component::OnBecameInvisible); }
    static void TriggerEnter(SceneObject& object, Collider& other) { Notify(object, Component::enterTrigger, other); }
    static void TriggerStay(SceneObject& object, Collider& other) { Notify(object, Component::stayTrigger, other); }
    static void TriggerExit(SceneObject& object, Collider& other) { Notify(object, Component::exitTrigger, other); }

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    /// Runs the last hooks of everything doomed, and only then frees it. No game code may be on the stack.
    static void Sweep();

private:
    struct State;

    static void RunTick(Component::Tick tick, void (Component::*hook)());
    static void UpdateFlags(SceneObject& object, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void Start(Component& component);
    static void CollectDoomed(std::vector<Component*>& victims);
    static void Free();

    static void Notify(SceneObject& object, void (Component::*hook)());
    static void Notify(SceneObject& object, Component::Trigger trigger, Collider& other);
    template <class F>
    static void ForEachCreated(SceneObject& object, F call);
};

}  // namespace rm
