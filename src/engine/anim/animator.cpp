/*
 * Plays a controller's states on an object: it writes their clips' poses to the object and those
 * below it, raises the clips' events and follows transitions. `RunAll` calls `Advance` on the
 * active animators, which moves time, applies the pose, raises events, updates behaviours and last
 * looks for a transition. Hooks and handlers run in the midst of this and may change the state, so
 * each change raises `stateSerial`, and running code compares it with the number it started from.
 * Poses go through `bindings`, which clips share and which remember the values to return to.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/anim/animation_clip.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/tintable.h"
#include "engine/time/time.h"

namespace rm {
namespace {

/// At most this many loops of one clip raise their events in one step, should a hitch pass many at once.
constexpr int mostLoopsAStep = 8;

struct Running {
    std::vector<Ref<Animator>> animators;
};

}  // namespace

// Makes the event when it is first asked for. `RaiseEvents` only looks names up, so a clip event
// that nobody asked for is passed over.
Event<>& Animator::Events(std::string_view name) {
    const auto found = events.find(name);
    return found != events.end() ? found->second : events[std::string(name)];
}

// Does nothing while `controller` is the one last built for, so callers need not check. Otherwise
// the old state is dropped without its exit hooks. `behaviours` keeps the order of `States()`, by
// which `BehavioursOf` finds them.
void Animator::Build() {
    if (builtFor == controller) return;
    builtFor = controller;
    parameters.clear();
    behaviours.clear();
    current = nullptr;
    leaving.reset();
    ++stateSerial;
    if (!controller) return;
    for (const auto& parameter : controller->Parameters()) {
        parameters.push_back(
            {AnimatorController::Hash(parameter.name), parameter.kind, parameter.initial, parameter.initial});
    }
    for (const auto& state : controller->States()) behaviours.push_back(state->MakeBehaviours());
}

std::vector<std::unique_ptr<StateBehaviour>>& Animator::BehavioursOf(const AnimatorState& state) {
    const auto& states = controller->States();
    const auto index = static_cast<std::size_t>(
        std::ranges::find(states, &state, &std::unique_ptr<AnimatorState>::get) - states.begin());
    // A state added after this animator was built has no instances here.
    static std::vector<std::unique_ptr<StateBehaviour>> none;
    return index < behaviours.size() ? behaviours[index] : none;
}

// Builds first, so that parameters can be used before the first step. Without a controller there
// are none, and this throws.
Animator::Parameter& Animator::FindParameter(std::int32_t hash) {
    Build();
    for (Parameter& parameter : parameters) {
        if (parameter.hash == hash) return parameter;
    }
    throw std::invalid_argument(fmt::format("The animator on '{}' has no such parameter", Object().Path()));
}

void Animator::SetBool(std::int32_t hash, bool value) {
    FindParameter(hash).value = value;
}

bool Animator::GetBool(std::int32_t hash) const {
    return const_cast<Animator*>(this)->FindParameter(hash).value;
}

// The flag stays raised until a transition that tests it as a trigger is taken, or until it is
// reset. During a blend it waits, as transitions are then not looked at.
void Animator::SetTrigger(std::int32_t hash) {
    FindParameter(hash).value = true;
}

void Animator::ResetTrigger(std::int32_t hash) {
    FindParameter(hash).value = false;
}

// Enters the state at once and without a blend, even if it is the current one; the pose follows
// with the next step. Starting a clip of 0.8 s at 0.5 means 0.4 s.
void Animator::Play(std::int32_t hash, float normalisedTime) {
    Build();
    const AnimatorState* state = controller ? controller->Find(hash) : nullptr;
    if (!state) throw std::invalid_argument(fmt::format("The animator on '{}' has no such state", Object().Path()));
    Enter(*state, normalisedTime, 0);
}

const AnimatorState* Animator::CurrentState() const {
    if (current && builtFor == controller) return current;
    return controller && !controller->States().empty() ? &controller->Default() : nullptr;
}

bool Animator::IsInState(std::string_view nameOrPath) const {
    const AnimatorState* state = CurrentState();
    return state && controller->Find(nameOrPath) == state;
}

// Not wrapped for looping clips: 2 s into a clip of 0.8 s gives 2.5. Exit times are compared with
// this value.
float Animator::NormalisedTime() const {
    if (!current || builtFor != controller) return 0;
    const float length = ClipOf(*current).length;
    return static_cast<float>(time / length);
}

// Goes by the name of the state's own clip. Only the replacement's address is kept, so it must
// live as long as it may be played.
void Animator::OverrideClip(std::string_view original, const AnimationClip& replacement) {
    overrides[std::string(original)] = &replacement;
}

const AnimationClip& Animator::ClipOf(const AnimatorState& state) const {
    const auto found = overrides.find(state.Clip().name);
    return found != overrides.end() ? *found->second : state.Clip();
}

// Puts the rest values back before forgetting the bindings. The next pose binds anew and takes
// what it finds as the rest, which would otherwise be a pose in mid-animation.
void Animator::Rebind() {
    for (Binding& binding : bindings) {
        if (binding.object) Write(binding, Rest(binding));
    }
    bindings.clear();
    clipBindings.clear();
    Reset();
}

void Animator::OnEnabled() {
    auto& running = Immortal<Running>().animators;
    // Disabling leaves the entry in place until `RunAll` sweeps the list. A second one would
    // advance the animator twice a step.
    if (std::ranges::find(running, Ref<Animator>(this)) == running.end()) running.emplace_back(this);
}

void Animator::OnDisabled() {
    if (!keepStateOnDisable) Reset();
}

// Runs no exit hooks and leaves the objects as last posed. With no current state, the next
// `Advance` enters the default one.
void Animator::Reset() {
    current = nullptr;
    leaving.reset();
    ++stateSerial;
    for (Parameter& parameter : parameters) parameter.value = parameter.initial;
}

// Runs the exit hooks, switches, then runs the enter hooks. A hook may play another state itself;
// the serial has then moved on, and this call must stop rather than overwrite what the inner one
// set.
void Animator::Enter(const AnimatorState& state, float normalisedTime, float blendSeconds) {
    const std::uint64_t serial = ++stateSerial;
    if (const AnimatorState* left = current) {
        for (const auto& behaviour : BehavioursOf(*left)) {
            Guarded([&] { behaviour->OnStateExit(*this, *left); });
        }
        // An exit hook that played another state has had the last word.
        if (serial != stateSerial) return;
        // Keeps what the blend needs of the old state, before `current` and `time` are overwritten
        // below.
        if (blendSeconds > 0) leaving = Leaving{&ClipOf(*left), time, left->speed, 0, blendSeconds};
    }
    if (blendSeconds <= 0) leaving.reset();
    current = &state;
    time = static_cast<double>(normalisedTime) * ClipOf(state).length;
    // Makes the first step include its starting time, so that an event at 0 is raised.
    fresh = true;
    for (const auto& behaviour : BehavioursOf(state)) {
        Guarded([&] { behaviour->OnStateEnter(*this, state); });
        if (serial != stateSerial) return;
    }
}

void Animator::RunAll() {
    auto& running = Immortal<Running>().animators;
    // Goes by index and a count taken beforehand: an animator enabled by a hook is appended, which
    // may move the list, and gets its first step next time.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Animator* animator = running[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        Guarded([&] { animator->Advance(animator->unscaledTime ? Time::RealDelta() : Time::Delta()); });
    }
    std::erase_if(running, [](const Ref<Animator>& animator) { return !animator || !animator->IsActiveAndEnabled(); });
}

void Animator::Advance(float seconds) {
    Build();
    if (!controller || controller->States().empty()) return;
    if (!current) Enter(controller->Default(), 0, 0);
    const std::uint64_t serial = stateSerial;
    const AnimatorState& state = *current;
    const double from = time;
    time += static_cast<double>(seconds) * speed * state.speed;
    const bool fromIncluded = std::exchange(fresh, false);
    if (leaving) {
        // The old clip follows the animator's speed but the blend does not: at speed 2, a step of
        // 0.1 s moves a clip of speed 1 by 0.2 s and the blend by 0.1 s.
        leaving->time += static_cast<double>(seconds) * speed * leaving->speed;
        leaving->elapsed += seconds;
    }

    // Writing the pose may switch objects, this one among them, whose hooks may change the state.
    ApplyPose();
    if (!IsStill(serial)) return;
    // Comes after the pose, so that the last one is written at full weight. Properties that only
    // the old clip animated thereby arrive at their rest values.
    if (leaving && leaving->elapsed >= leaving->length) leaving.reset();
    if (!RaiseEvents(ClipOf(state), from, time, fromIncluded, serial)) return;
    for (const auto& behaviour : BehavioursOf(state)) {
        Guarded([&] { behaviour->OnStateUpdate(*this, state); });
        if (!IsStill(serial)) return;
    }
    if (!leaving) TakeTransition();
}

// Raises the events after `from` and up to `to`, so that an event on the border of two steps is
// raised once. False means that a handler changed the state and the caller must stop.
bool Animator::RaiseEvents(const AnimationClip& clip, double from, double to, bool fromIncluded, std::uint64_t serial) {
    const auto raise = [&](double low, double high, bool lowIncluded) {
        for (const ClipEvent& clipEvent : clip.events) {
            if (clipEvent.time < low || (clipEvent.time == low && !lowIncluded) || clipEvent.time > high) continue;
            const auto found = events.find(clipEvent.name);
            if (found == events.end()) continue;
            const Event<>& event = found->second;
            Guarded([&] { event.Raise(); });
            if (!IsStill(serial)) return false;
        }
        return true;
    };
    if (clip.events.empty() || !(to > from || fromIncluded)) return true;
    const double length = clip.length;
    if (!clip.loop) return raise(from, std::min(to, length), fromIncluded);

    // Cuts the step into one window per loop. In a clip of 0.8 s, going from 0.7 to 1.0 gives 0.7
    // to 0.8 in loop 0 and 0 to 0.2 in loop 1, so events at 0.75 and 0.1 are both raised.
    const int last = static_cast<int>(std::floor(to / length));
    const int first = std::max(static_cast<int>(std::floor(from / length)), last - mostLoopsAStep);
    for (int loop = first; loop <= last; ++loop) {
        const double offset = loop * length;
        const bool isFirst = loop == first;
        if (!raise(isFirst ? std::max(from - offset, 0.0) : 0, std::min(to - offset, length),
                   !isFirst || fromIncluded)) {
            return false;
        }
    }
    return true;
}

// The first transition in the list whose exit time has come and whose conditions all hold is
// taken. One with neither goes at once.
void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : current->transitions) {
        if (transition.exitTime && NormalisedTime() < *transition.exitTime) continue;
        bool holds = true;
        for (const auto& condition : transition.conditions) {
            const bool value = FindParameter(AnimatorController::Hash(condition.parameter)).value;
            holds = holds && (condition.test == AnimatorTransition::Test::IsFalse ? !value : value);
        }
        if (!holds) continue;
        // Only the transition taken uses up its triggers. They are lowered before `Enter`, so that
        // one raised by an enter hook is kept.
        for (const auto& condition : transition.conditions) {
            if (condition.test == AnimatorTransition::Test::Trigger) ResetTrigger(condition.parameter);
        }
        const AnimatorState* target = controller->Find(transition.to);
        if (!target) {
            throw std::logic_error(fmt::format("The state '{}' leads to '{}', which the controller lacks",
                                               current->Path(), transition.to));
        }
        Enter(*target, 0, transition.blendSeconds);
        return;
    }
}

// Poses

const std::vector<int>& Animator::BindingsOf(const AnimationClip& clip) {
    const auto found = clipBindings.find(&clip);
    if (found != clipBindings.end()) return found->second;
    std::vector<int> indices;
    for (const ClipTrack& track : clip.tracks) {
        const auto same = [&](const Binding& binding) {
            return binding.path == track.path && binding.property == track.property;
        };
        // Tracks with the same path and property share a binding. Two clips can then blend by
        // index, and the rest value stays the one from before the first write.
        const auto existing = std::ranges::find_if(bindings, same);
        if (existing != bindings.end()) {
            indices.push_back(static_cast<int>(existing - bindings.begin()));
            continue;
        }
        Binding binding{track.path, track.property};
        binding.object = track.path.empty() ? Ref(Object()) : Object().FindChild(track.path);
        if (binding.object) {
            binding.tint = binding.object->Find<Tintable>();
            binding.holder = binding.object->Find<SpriteHolder>();
            const Vec3 position = binding.object->LocalPosition();
            const Vec3 scale = binding.object->LocalScale();
            const Color tint = binding.tint ? binding.tint->Tint() : Color::White();
            switch (track.property) {
                case ClipProperty::Position: binding.rest = glm::vec4(position, 0); break;
                case ClipProperty::Rotation: binding.rest = glm::vec4(binding.object->LocalAngle(), 0, 0, 0); break;
                case ClipProperty::Scale: binding.rest = glm::vec4(scale, 0); break;
                case ClipProperty::Tint: binding.rest = {tint.r, tint.g, tint.b, tint.a}; break;
                case ClipProperty::Sprite:
                    binding.restSprite = binding.holder ? binding.holder->CurrentSprite() : nullptr;
                    break;
                case ClipProperty::Active: binding.restFlag = binding.object->IsActiveSelf(); break;
            }
        } else {
            // The binding is added all the same, so that the indices match the tracks; `Write`
            // skips it.
            Log::Warning("The animator on '{}' plays '{}', which animates '{}': there is no such object",
                         Object().Path(), clip.name, track.path);
        }
        indices.push_back(static_cast<int>(bindings.size()));
        bindings.push_back(std::move(binding));
    }
    return clipBindings[&clip] = std::move(indices);
}

Animator::Sample Animator::Rest(const Binding& binding) const {
    return {binding.rest, binding.restSprite, binding.restFlag};
}

void Animator::SampleInto(const AnimationClip& clip, double at, std::vector<std::optional<Sample>>& samples) {
    const std::vector<int>& indices = BindingsOf(clip);
    samples.assign(bindings.size(), std::nullopt);
    const double length = clip.length;
    // Time 2 in a clip of 0.8 s becomes 0.4 if it loops and 0.8 if not, so a finished clip holds
    // its last pose.
    const auto t = static_cast<float>(clip.loop ? std::fmod(at, length) : std::min(at, length));
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& track = clip.tracks[i];
        const Binding& binding = bindings[indices[i]];
        Sample sample = Rest(binding);
        for (std::size_t c = 0; c < track.components.size(); ++c) sample.number[c] = track.components[c].Evaluate(t);
        // Depth is not the clip's to keep: a flat track leaves it where the game last put it.
        if (track.components.size() == 2 && binding.object) {
            const SceneObject& object = *binding.object;
            if (track.property == ClipProperty::Position) sample.number.z = object.LocalPosition().z;
            if (track.property == ClipProperty::Scale) sample.number.z = object.LocalScale().z;
        }
        // The last key at or before `t` counts, and the first one also before its time. With false
        // at 0 and true at 0.2, 0.1 gives false and 0.3 true. The keys must be in order of time.
        const auto held = [t](const auto& keys) {
            auto value = keys.front().second;
            for (const auto& [keyTime, keyed] : keys) {
                if (keyTime > t) break;
                value = keyed;
            }
            return value;
        };
        if (!track.sprites.empty()) sample.sprite = held(track.sprites);
        if (!track.flags.empty()) sample.flag = held(track.flags);
        samples[indices[i]] = sample;
    }
}

void Animator::ApplyPose() {
    SampleInto(ClipOf(*current), time, incoming);
    if (!leaving) {
        // Writing may run hooks that rebind, so the sizes are looked at afresh.
        for (std::size_t i = 0; i < incoming.size() && i < bindings.size(); ++i) {
            if (incoming[i]) Write(bindings[i], *incoming[i]);
        }
        return;
    }
    SampleInto(*leaving->clip, leaving->time, outgoing);
    // Sampling the old clip may have added bindings, for which the new clip has no sample.
    incoming.resize(bindings.size());
    const float weight = Clamp01(leaving->elapsed / leaving->length);
    for (std::size_t i = 0; i < bindings.size() && i < incoming.size() && i < outgoing.size(); ++i) {
        if (!incoming[i] && !outgoing[i]) continue;
        // A property that one clip lacks blends with its rest value: 10 in the old clip, a rest of
        // 2 and weight 0.25 give 8.
        const Sample from = outgoing[i].value_or(Rest(bindings[i]));
        const Sample to = incoming[i].value_or(Rest(bindings[i]));
        // Sprites and flags have nothing in between, so they change over halfway. Angles mix as
        // plain numbers: 350 to 10 passes through 180.
        const bool late = weight >= 0.5f;
        Write(bindings[i],
              {glm::mix(from.number, to.number, weight), late ? to.sprite : from.sprite, late ? to.flag : from.flag});
    }
}

void Animator::Write(Binding& binding, const Sample& sample) const {
    SceneObject* object = binding.object.Get();
    if (!object) return;
    switch (binding.property) {
        case ClipProperty::Position: object->SetLocalPosition(Vec3(sample.number)); break;
        case ClipProperty::Rotation: object->SetLocalAngle(sample.number.x); break;
        case ClipProperty::Scale: object->SetLocalScale(Vec3(sample.number)); break;
        case ClipProperty::Tint:
            if (Tintable* tint = binding.tint.Get()) {
                tint->SetTint({sample.number.r, sample.number.g, sample.number.b, sample.number.a});
            }
            break;
        case ClipProperty::Sprite:
            if (SpriteHolder* holder = binding.holder.Get(); holder && holder->CurrentSprite() != sample.sprite) {
                holder->SetSprite(sample.sprite);
            }
            break;
        case ClipProperty::Active: object->SetActive(sample.flag); break;
    }
}

}  // namespace rm
