#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "ui/actions/action_screen.h"

namespace rm {

class Animator;
class AudioCueSO;
class FeatureUnlockData;
class Image;
class RectLayout;
class Text;

/// Announces a feature unlocked for the first time: its icon and name, then, at a tap, the icon flies to where the
/// feature now shows and the feature's unlocker reveals it. Input stays off from the moment it shows until its
/// intro calls `ShowTapToContinue`, and again while the icon flies, so that one tap is all it takes. When it is
/// queued among the menu's entry pop-ups, its end lets the queue go on.
class UnlockFeatureActionScreen final : public ActionScreen {
public:
    struct InfoParams {
        Ref<FeatureUnlockData> featureUnlockData;
        /// The world point where the icon ends.
        Vec2 endPosition{0};
        /// The queue entry to complete; empty when not queued.
        std::string manualCompletionID;
    };

    static constexpr float flightSeconds = 0.5f;
    static constexpr float arrivedScale = 0.6f;

    /// The feature whose icon has arrived, as the announcement ends.
    static inline Event<FeatureUnlockData&> OnFeatureUnlockAnimationComplete;

    Ref<Text> featureNameText;
    Ref<Image> iconImage;
    Ref<RectLayout> iconRect;
    Ref<Text> tapToContinueText;
    Ref<Animator> anim;
    Ref<AudioCueSO> iconArrivedAtTargetAudioCue;

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    /// The intro's last event: the tap hint breathes and input comes back.
    void ShowTapToContinue();
    void AnimateToTarget();

private:
    void OnCompleteAnimatingToTarget();
    /// Gone with its scene while it holds input off, it gives input back.
    void OnDestroyed() override;

    InfoParams infoParams;
    bool flying = false;
    bool holdsInput = false;
};

}  // namespace rm
