#pragma once

#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Animator;
class CanvasGroup;
class Image;
class Text;

/// The stage announcements, whose content their templates hold. Instead of scaling in like other pop-ups, the
/// frame slides to its height and fades in, on real time, with the header shown above it.
class StagePopUpScreen : public PopUpScreen {
public:
    Ref<RectLayout> frameRect;
    Ref<CanvasGroup> frameCanvasGroup;
    Ref<Text> stageNameText;
    Ref<Image> iconImage;

    void OnShow(const std::any& parameter) override;

protected:
    virtual float FrameY() const = 0;
    virtual float FrameSeconds() const = 0;
    /// Once the frame is in place.
    virtual void OnFrameArrived() {}
};

/// A stage opened: its picture unlocks, then a tap closes it. When queued, closing lets the queue go on.
class StageUnlockedPopUpScreen final : public StagePopUpScreen {
public:
    struct InfoParams {
        std::string manualCompletionID;
    };

    static constexpr float frameY = 120;
    static constexpr float frameSeconds = 0.5f;
    static constexpr float tapHintDelaySeconds = 1;

    Ref<Animator> unlockAnimator;
    Ref<Text> tapToContinueText;

    bool AnimationCompleted() const { return animationCompleted; }

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    void OnWillDestroy(Completion completion) override;

private:
    float FrameY() const override { return frameY; }
    float FrameSeconds() const override { return frameSeconds; }
    void OnFrameArrived() override;

    InfoParams infoParams;
    bool animationCompleted = false;
};

/// The next stage and how close the player is to it.
class StageUpNextPopUpScreen final : public StagePopUpScreen {
public:
    static constexpr float frameY = 52;
    static constexpr float frameSeconds = 0.15f;

    Ref<Text> objectiveText;
    Ref<Text> barProgressText;
    Ref<Image> barImage;
    Ref<Text> tapToContinueText;

    void OnShow(const std::any& parameter) override;

private:
    float FrameY() const override { return frameY; }
    float FrameSeconds() const override { return frameSeconds; }
};

/// The last stage is reached: there is no next one yet.
class StageLastPopUpScreen final : public StagePopUpScreen {
public:
    static constexpr float frameY = 120;
    static constexpr float frameSeconds = 0.15f;

private:
    float FrameY() const override { return frameY; }
    float FrameSeconds() const override { return frameSeconds; }
};

}  // namespace rm
