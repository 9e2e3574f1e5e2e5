/*
 * Builds the table of states, transitions and parameters that animators play, and finds states in
 * it by hash. The names of target states and parameters are stored as given and not looked up
 * here, so a transition may name a state that is added later. AddState puts the layer in front of
 * each path, and Find counts on that prefix.
 */
#include "engine/anim/animator_controller.h"

#include <stdexcept>

#include "engine/anim/animation_clip.h"

namespace rm {

AnimatorTransition& AnimatorTransition::WhenTrue(std::string parameter) {
    conditions.push_back({std::move(parameter), Test::IsTrue});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenFalse(std::string parameter) {
    conditions.push_back({std::move(parameter), Test::IsFalse});
    return *this;
}

AnimatorTransition& AnimatorTransition::OnTrigger(std::string parameter) {
    conditions.push_back({std::move(parameter), Test::Trigger});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd(float normalisedTime) {
    exitTime = normalisedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Blend(float seconds) {
    blendSeconds = std::max(seconds, 0.0f);
    return *this;
}

AnimatorState::AnimatorState(std::string path, const AnimationClip& clip) : path(std::move(path)), clip(&clip) {}

std::string_view AnimatorState::Name() const {
    const std::string_view whole = path;
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
    // The view points into this state's own path.
    return whole.substr(whole.rfind('.') + 1);
}

std::int32_t AnimatorState::NameHash() const {
    return AnimatorController::Hash(Name());
}

std::int32_t AnimatorState::PathHash() const {
    return AnimatorController::Hash(path);
}

// The reference points into the vector, so a later AddTransition on this state may leave it
// dangling: finish one chain before starting the next.
AnimatorTransition& AnimatorState::AddTransition(std::string to) {
    return transitions.emplace_back(AnimatorTransition{std::move(to)});
}

std::vector<std::unique_ptr<StateBehaviour>> AnimatorState::MakeBehaviours() const {
    std::vector<std::unique_ptr<StateBehaviour>> made;
    for (const auto& make : behaviours) made.push_back(make());
    return made;
}

std::int32_t AnimatorController::Hash(std::string_view text) {
    // FNV-1a: short, fast and fixed, so a hash written in code matches on every platform.
    std::uint32_t hash = 2166136261u;
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and the hash
    // would differ between platforms.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

AnimatorState& AnimatorController::AddState(std::string path, const AnimationClip& clip) {
    std::string full = std::string(layer) + '.' + path;
    // The full path must be new, but names may repeat: Chest.Open and Door.Open can both exist,
    // and Find("Open") then gives the one added first.
    if (Find(full)) throw std::invalid_argument("The animator controller already has a state '" + full + "'");
    AnimatorState& state = *states.emplace_back(std::make_unique<AnimatorState>(std::move(full), clip));
    if (!defaultState) defaultState = &state;
    return state;
}

void AnimatorController::SetDefault(std::string_view state) {
    defaultState = Find(state);
    if (!defaultState) throw std::invalid_argument("The animator controller has no state '" + std::string(state) + "'");
}

void AnimatorController::AddBool(std::string name, bool initial) {
    parameters.push_back({std::move(name), ParameterKind::Bool, initial});
}

void AnimatorController::AddTrigger(std::string name) {
    parameters.push_back({std::move(name), ParameterKind::Trigger, false});
}

const AnimatorState* AnimatorController::Find(std::int32_t hash) const {
    for (const auto& state : states) {
        // Skips the layer and its dot, 10 + 1 characters, so "Base Layer.Chest.Open" leaves
        // "Chest.Open".
        const std::string_view inLayer = std::string_view(state->Path()).substr(layer.size() + 1);
        if (state->NameHash() == hash || state->PathHash() == hash || Hash(inLayer) == hash) return state.get();
    }
    return nullptr;
}

const AnimatorState& AnimatorController::Default() const {
    if (!defaultState) throw std::logic_error("The animator controller has no states");
    return *defaultState;
}

}  // namespace rm
