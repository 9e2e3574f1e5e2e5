#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace rm {

class HealthComponent;
class Image;
class Text;

/// The hero's health on his stat tab, as "current/max" with a fill. Between fights a change punches the label and
/// counts to the new numbers; in a fight, where hits come fast, it shows them at once.
class StatTabHealthUI final : public Component {
public:
    static constexpr float punch = 0.3f;
    static constexpr float punchSeconds = 0.25f;
    static constexpr float countSeconds = 0.5f;

    Ref<Text> healthText;
    Ref<Image> healthFillImage;
    /// The hero's, found when it starts unless authored.
    Ref<HealthComponent> healthComponent;

    /// The scene's fight start and end set it.
    void SetBattleMode(bool value) { isBattleMode = value; }
    bool IsBattleMode() const { return isBattleMode; }

    /// "12/100": each rounded half to even and abbreviated.
    static std::string HealthText(float current, float max);

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void Initialize();
    void OnHealthChanged();
    void Animate(float current, float max);
    /// Only when the rounded pair differs from the one shown.
    void Paint(float current, float max);
    void ShowAtOnce(float current, float max);

    Sequence healthSequence;
    float displayedCurrent = 0;
    float displayedMax = 0;
    int lastDisplayedCurrent = -1;
    int lastDisplayedMax = -1;
    bool isBattleMode = false;
};

}  // namespace rm
