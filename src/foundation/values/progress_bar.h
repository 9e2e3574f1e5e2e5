#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "foundation/values/progress_bar_event_args.h"
#include "foundation/values/progress_value_handler.h"

namespace rm {

class AudioCueSO;
class Image;
class SoundEmitter;
class Text;

/// A bar that fills towards a maximum, with a tick sound pitched by how full it is, an optional punch of its
/// background and a label. A gain past the maximum fills it, reports the full bar, and carries the rest into the
/// next bar, as often as it takes (levels); the listeners of the full bar say how the next one starts. The fill
/// moves in the tick steps of its value, not every frame.
class ProgressBar final : public Component {
public:
    static constexpr Vec3 defaultPunchScale{0.1f, -0.2f, 0};

    bool autoTextUpdate = false;
    bool showTextAsPercentage = false;
    int tickIntervalPercent = IncrementalValueHandler::defaultTickIntervalPercent;
    Vec3 punchScaleBG = defaultPunchScale;
    Ref<AudioCueSO> progressCompleteAudioCue;
    Ref<AudioCueSO> addTickAudioCue;
    bool playSoundOnAdd = false;
    /// Once a bar is full, the following ones tick at the pitch reached, rather than starting low again.
    bool keepPitchOnBarReset = false;
    float pitchMax = 1;
    float pitchMin = 1;
    Ref<Image> barFillImage;
    Ref<Image> barBackgroundImage;
    Ref<Text> fillText;

    /// Each time a bar fills; listeners fill in the reply.
    Event<ReceiveEventArgs, SendEventArgs&> OnProgressAnimationReachMaxValue;
    /// When a gain has been shown whole, with the number of bars it filled.
    Event<int> OnProgressAddAnimationFinished;

    float CurrentValue() const { return handler->CurrentValue(); }
    float MaxValue() const { return handler->MaxValue(); }

    /// Needed before anything else but `ForceKillAnimationIfAny`.
    void Initialize(int initialValue, int maxValue);
    /// Counts `value` in over `duration` seconds. The delay is not applied: the count starts at once.
    Tween AddValueTweening(float value, float duration, float startDelay, bool punchBarAnimation, Ease ease);
    void SetMaxValue(float value) { handler->SetMaxValue(value); }
    void SetValue(float value) { handler->SetValue(value, false); }
    void AddValue(float value) { handler->AddValue(value, false); }
    void UpdateText(std::string text, bool animate);
    void ForceKillAnimationIfAny();

private:
    void OnDestroyed() override;

    Tween InternalAddValueTweening(float value, float duration, bool punchBarAnimation, Ease ease,
                                   bool clampAtMaxValue);
    void OnTweenStarted();
    void OnTick();
    void OnTweenCompleted();
    void OnMaxValueReached();
    float TickPitch() const;
    void RefreshFill();
    void RefreshText();
    void ReleaseTickEmitter();

    std::optional<ProgressValueHandler> handler;
    int lastTickCurrentValue = 0;
    bool punchBarAnimation = false;
    Ease ease = Ease::OutQuad;
    float duration = 0;
    Ref<SoundEmitter> addSoundEmitter;
    float remainingToAdd = 0;
    int barsCompleted = 0;
    bool shouldAddRemainingValue = false;
    bool canExtrapolateRemaining = false;
};

}  // namespace rm
