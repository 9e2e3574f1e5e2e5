#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class Sprite;
class SpriteHolder;
class Tintable;

/// Plays the states of a controller on the objects below its own, once a frame before the late updates, on scaled
/// time unless `unscaledTime`. Each frame it moves the current clip on, writes its tracks (blending with the state
/// it left while a transition blends), raises the events of the clip that it passed, runs the state's behaviours,
/// then takes the first transition whose conditions hold.
///
/// A clip's event calls whatever the template wired to the event of that name:
///
///     animator.Events("Attack").Wire(enemy, &Enemy::Attack);
///
/// A listener may play another state, switch the animator off or destroy its object: the frame's remaining events
/// of the old state are then dropped. Switched off, it forgets its state and parameters unless `keepStateOnDisable`,
/// and starts again from the default state; the pose stays as it was until `Rebind`.
class Animator final : public Component {
public:
    const AnimatorController* controller = nullptr;  ///< Lasts as long as the program.
    bool unscaledTime = false;
    bool keepStateOnDisable = false;
    float speed = 1;

    /// The event that clips raise by this name.
    Event<>& Events(std::string_view name);

    // Parameters, by name or hash. An unknown one throws.

    void SetBool(std::string_view name, bool value) { SetBool(AnimatorController::Hash(name), value); }
    void SetBool(std::int32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(AnimatorController::Hash(name)); }
    bool GetBool(std::int32_t hash) const;
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetTrigger(AnimatorController::Hash(name)); }
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorController::Hash(name)); }
    void ResetTrigger(std::int32_t hash);

    // States, by name, path or hash

    /// Switches at once, from `normalisedTime` of its clip. Playing the current state again enters it anew. An unknown
    /// state throws.
    void Play(std::string_view state, float normalisedTime = 0) {
        Play(AnimatorController::Hash(state), normalisedTime);
    }
    void Play(std::int32_t hash, float normalisedTime = 0);
    bool HasState(std::string_view state) const { return controller && controller->Find(state); }

    /// The state it plays, or would play at its next step; null without a controller.
    const AnimatorState* CurrentState() const;
    bool IsInState(std::string_view nameOrPath) const;
    /// Time in the current state over the clip's length: past 1 once a clip has played through.
    float NormalisedTime() const;
    bool IsInTransition() const { return leaving.has_value(); }

    /// Plays `replacement` wherever a state would play the clip named `original`.
    void OverrideClip(std::string_view original, const AnimationClip& replacement);
    void ClearOverrides() { overrides.clear(); }
    /// Puts back everything its clips have changed as it was before they first did, finds the objects afresh and
    /// starts again from the default state with the parameters' first values.
    void Rebind();

    /// This animator's own instance of a behaviour, or null.
    template <class B>
    B* FindBehaviour() {
        Build();
        for (const auto& list : behaviours) {
            for (const auto& behaviour : list) {
                if (auto* match = dynamic_cast<B*>(behaviour.get())) return match;
            }
        }
        return nullptr;
    }

private:
    friend class FrameLoop;

    struct Parameter {
        std::int32_t hash;
        AnimatorController::ParameterKind kind;
        bool value;
        bool initial;
    };
    /// One property of one object, with its value from before any clip touched it.
    struct Binding {
        std::string path;
        ClipProperty property;
        Ref<SceneObject> object;
        Ref<Tintable> tint;
        Ref<SpriteHolder> holder;
        glm::vec4 rest{0};
        const Sprite* restSprite = nullptr;
        bool restFlag = true;
    };
    struct Sample {
        glm::vec4 number{0};
        const Sprite* sprite = nullptr;
        bool flag = true;
    };
    struct Leaving {
        const AnimationClip* clip;
        double time;
        float speed;
        float elapsed;
        float length;
    };

    /// Steps every running animator.
    static void RunAll();

    void OnEnabled() override;
    void OnDisabled() override;

    void Build();
    Parameter& FindParameter(std::int32_t hash);
    void Reset();
    void Enter(const AnimatorState& state, float normalisedTime, float blendSeconds);
    void Advance(float seconds);
    const AnimationClip& ClipOf(const AnimatorState& state) const;
    const std::vector<int>& BindingsOf(const AnimationClip& clip);
    void SampleInto(const AnimationClip& clip, double time, std::vector<std::optional<Sample>>& samples);
    void ApplyPose();
    void Write(Binding& binding, const Sample& sample) const;
    Sample Rest(const Binding& binding) const;
    /// Answers false once an event has changed the state or switched the animator off.
    bool RaiseEvents(const AnimationClip& clip, double from, double to, bool fromIncluded, std::uint64_t serial);
    bool IsStill(std::uint64_t serial) const { return serial == stateSerial && IsActiveAndEnabled(); }
    std::vector<std::unique_ptr<StateBehaviour>>& BehavioursOf(const AnimatorState& state);
    void TakeTransition();

    const AnimatorController* builtFor = nullptr;
    std::vector<Parameter> parameters;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // In the controller's order of states.
    std::map<std::string, Event<>, std::less<>> events;
    std::map<std::string, const AnimationClip*, std::less<>> overrides;

    const AnimatorState* current = nullptr;
    double time = 0;
    bool fresh = false;  // The next step includes the time it starts from, so that an event there fires.
    std::optional<Leaving> leaving;
    std::uint64_t stateSerial = 0;

    std::vector<Binding> bindings;
    std::unordered_map<const AnimationClip*, std::vector<int>> clipBindings;
    std::vector<std::optional<Sample>> incoming, outgoing;
};

}  // namespace rm
