#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/state_behaviour.h"

namespace rm {

class AnimationClip;

/// A way out of a state: to `to` once every condition holds, and, with an exit time, not before the state's
/// normalised time reaches it. Triggers among the conditions are used up when it is taken.
struct AnimatorTransition {
    enum class Test { IsTrue, IsFalse, Trigger };
    struct Condition {
        std::string parameter;
        Test test;
    };

    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float blendSeconds = 0;  ///< How long the two poses blend.

    AnimatorTransition& WhenTrue(std::string parameter);
    AnimatorTransition& WhenFalse(std::string parameter);
    AnimatorTransition& OnTrigger(std::string parameter);
    /// At the end of the clip, or at another normalised time.
    AnimatorTransition& AtEnd(float normalisedTime = 1);
    AnimatorTransition& Blend(float seconds);
};

/// One state: a clip played at a speed, its ways out and its behaviours. Its path joins the layer and any groups
/// with dots ("Base Layer.Chest.Open"); the last part is its name.
class AnimatorState {
public:
    AnimatorState(std::string path, const AnimationClip& clip);

    const std::string& Path() const { return path; }
    std::string_view Name() const;
    const AnimationClip& Clip() const { return *clip; }
    std::int32_t NameHash() const;
    std::int32_t PathHash() const;

    float speed = 1;
    std::vector<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string to);
    template <class B>
    AnimatorState& AddBehaviour() {
        behaviours.push_back([] { return std::make_unique<B>(); });
        return *this;
    }
    /// Each animator makes its own `B` from copies of `authored`: the settings a template gives that state's
    /// behaviour.
    template <class B, class... Settings>
        requires std::constructible_from<B, const Settings&...>
    AnimatorState& AddBehaviour(Settings... authored) {
        behaviours.push_back([... authored = std::move(authored)] { return std::make_unique<B>(authored...); });
        return *this;
    }
    std::vector<std::unique_ptr<StateBehaviour>> MakeBehaviours() const;

private:
    std::string path;
    const AnimationClip* clip;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
};

/// The states and parameters that an animator plays, built once by a template and shared by its instances for the
/// life of the program. The first state added is the default until told otherwise.
///
///     static AnimatorController& Controller() {
///         static AnimatorController controller = [] {
///             AnimatorController built;
///             built.AddBool("isAttacking");
///             built.AddState("Walk",
///             AnimationClip::Load("zombie_walk")).AddTransition("Attack").WhenTrue("isAttacking");
///             built.AddState("Attack",
///             AnimationClip::Load("zombie_attack")).AddTransition("Walk").WhenFalse("isAttacking"); return built;
///         }();
///         return controller;
///     }
class AnimatorController {
public:
    enum class ParameterKind { Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind;
        bool initial;
    };

    static constexpr std::string_view layer = "Base Layer";

    /// The hash by which states and parameters may be named: the same for the same text on every machine.
    static std::int32_t Hash(std::string_view text);

    /// `path` may name groups before the state, with dots; the layer is added in front.
    AnimatorState& AddState(std::string path, const AnimationClip& clip);
    void SetDefault(std::string_view state);
    void AddBool(std::string name, bool initial = false);
    void AddTrigger(std::string name);

    /// By the hash of its name, of its path, or of its path without the layer. Null when there is none.
    const AnimatorState* Find(std::int32_t hash) const;
    const AnimatorState* Find(std::string_view nameOrPath) const { return Find(Hash(nameOrPath)); }
    /// Throws when there are no states.
    const AnimatorState& Default() const;
    const std::vector<std::unique_ptr<AnimatorState>>& States() const { return states; }
    const std::vector<Parameter>& Parameters() const { return parameters; }

private:
    std::vector<std::unique_ptr<AnimatorState>> states;  // Stable addresses: animators point at them.
    const AnimatorState* defaultState = nullptr;
    std::vector<Parameter> parameters;
};

}  // namespace rm
