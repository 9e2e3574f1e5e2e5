#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class Animator;
class PressableButton;

/// Nudges a player who leaves a casino button waiting. Once detection starts, each idle step comes a little later
/// than the last: at the hand step a pointing hand shows over the watched button, and every step is announced, so
/// the hero turns his head at the head step and shows emotes from the emote step on. A press of the watched button
/// ends it all; a latched button holds the count. The clock is the game's, so a pause holds it too. The component
/// works each frame only while detecting.
class IdleDetector final : public Component {
public:
    static constexpr int defaultShowHandOnIdleStep = 1;
    static constexpr int defaultShowHeadTurningOnIdleStep = 2;
    static constexpr int defaultShowEmoteOnIdleStep = 3;

    /// Which step does what, for every listener. Flows that want another pace set it before detection starts
    /// again; stopping restores these defaults. A step of -1 never comes.
    struct Settings {
        static inline int showHandOnIdleStep = defaultShowHandOnIdleStep;
        static inline int showHeadTurningOnIdleStep = defaultShowHeadTurningOnIdleStep;
        static inline int showEmoteOnIdleStep = defaultShowEmoteOnIdleStep;
    };

    /// The step reached, from 1.
    static inline Event<int> OnBecameIdle;
    static inline Event<> OnBecameActive;

    float setAsIdleAfterSeconds = 5;
    float idleStepSecondsIncrease = 3;
    float idleTotalSecondsCap = 10;
    /// The pointing hand; its object shows only at the hand step.
    Ref<Animator> handAnim;

    void StartDetecting(PressableButton& button);
    /// Counts from the first step again, watching no button.
    void StartDetecting();
    void StopDetecting();

    Ref<PressableButton> WatchedButton() const { return pressableButton; }
    int IdleTimes() const { return idleTimes; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void BecomeIdle();

    Ref<PressableButton> pressableButton;
    float idleTimer = 0;
    int idleTimes = 0;
};

}  // namespace rm
