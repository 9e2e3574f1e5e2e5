#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class CanvasGroup;
class HealthComponent;
class Image;
class RectLayout;
class Text;

/// The hero's health bar, which rides under his feet. A hit drops the bright fill at once and shakes the number;
/// the pale fill behind it waits a moment, then drains down to meet it, so the player sees how much the hit took.
/// A heal moves both at once. The bar hides when he dies; the fight shows and hides it.
class HealthUI final : public Component {
public:
    /// Canvas units below the hero's feet.
    static constexpr float belowHero = 50;
    static constexpr float shakeSeconds = 0.5f;
    static constexpr float shakeStrength = 10;
    static constexpr int shakeVibrato = 20;
    /// Above this share of the drain the pale fill snaps to the bright one.
    static constexpr float drainSnap = 0.99f;

    /// The rectangle the bar is placed in, its direct parent.
    Ref<RectLayout> canvasRectTransform;
    Ref<CanvasGroup> canvasGroup;
    float syncDrainDuration = 0.4f;
    float syncDrainHoldDuration = 0.35f;
    Ref<Image> fillBarMain;
    Ref<Image> fillBarLagged;
    Ref<Text> text;
    /// Found on the hero when it starts, unless authored.
    Ref<HealthComponent> healthComponent;
    Ref<SceneObject> playerTransform;

    void Show() const;
    void Hide() const;
    void ShowAnimating(float duration) const;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;

    void FollowHero() const;
    void Drain();
    void RestartDrain();
    void WriteHealth(float current) const;
    void OnDecreased(float previous, float current, float max);
    void OnIncreased(float previous, float current, float max);
    void OnDied();
    void OnRevived();

    float currentSyncDrainHoldElapsed = 0;
    float currentLerpTime = 0;
    float lerpStartValue = 1;
    Tween shakeTween;
};

}  // namespace rm
