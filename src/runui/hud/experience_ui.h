#pragma once

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class Animator;
class ExperienceConfig;
class Image;
class Text;

/// The battle screen's experience bar: it fills with the hero's experience towards his level's requirement, flashes
/// white at every gain, and shows the level number. A level-up fills the bar and plays the level-up animation, whose
/// last frame calls `LevelUpAnimationEnded`. It listens to the two shared values from creation to destruction.
class ExperienceUI final : public Component {
public:
    static constexpr float flashSeconds = 0.25f;

    Ref<ExperienceConfig> experienceConfig;
    Ref<CustomVariables::IntVariable> currentLevelVariable;
    Ref<FloatVariable> currentExperienceVariable;
    Ref<Image> fillbar;
    Ref<Image> fillbarBlink;
    Ref<Text> levelText;
    /// Optional.
    Ref<Animator> levelUpAnimator;

    void LevelUpAnimationEnded() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnExperienceChanged(float experience) const;
    void OnLevelChanged(int level) const;
    void SetFill(float amount) const;
};

}  // namespace rm
