#pragma once

#include "engine/scene/component.h"

namespace rm {

class Canvas;
class HealthComponent;
class Image;
class Sprite;
class Text;

/// The boss's display at the top of the fight: its health bar with the share left as a percentage, and a fury bar
/// that fills until the boss goes into its frenzy, when the icon beside it jumps and turns furious. The scene shows
/// it as the boss arrives; it hides itself when the boss dies. Each showing starts from the new boss's own values,
/// so a run's second boss never inherits the first one's bars.
class BossFightUI final : public Component {
public:
    /// The fury bar is measured only every this many frames.
    static constexpr int furyFrameInterval = 3;
    static constexpr float iconJumpPower = 20;
    static constexpr float iconJumpSeconds = 0.15f;
    static constexpr float iconPunch = 0.1f;

    Ref<Canvas> canvas;
    Ref<Image> bossIconImage;
    Ref<Image> healthFillBarImage;
    Ref<Text> healthText;
    Ref<Image> furyFillBarImage;
    const Sprite* furyBossIconSprite = nullptr;

    /// Takes the current boss's health and shows the display.
    void ShowHealthBar();
    /// Null until the display is first shown.
    const Ref<HealthComponent>& Health() const { return healthComponent; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void Unsubscribe();
    void UpdateFuryBar();
    void SetHealth(float current, float max) const;
    void OnDecreased(float previous, float current, float max) const;
    void OnIncreased(float previous, float current, float max) const;
    void OnDied() const;

    Ref<HealthComponent> healthComponent;
    const Sprite* calmBossIconSprite = nullptr;
    bool furyFull = false;
};

}  // namespace rm
