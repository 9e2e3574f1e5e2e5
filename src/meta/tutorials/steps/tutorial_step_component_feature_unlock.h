#pragma once

#include <string>

#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

class ActionChannelSO;
class FeatureUnlockData;
class Template;

/// Unlocks a feature of the menu and announces it, its icon flying to the target that `unlockAnimationTargetGUID`
/// names; the step completes as the announcement ends. A feature unlocked before completes the step at once; one
/// whose condition does not hold yet keeps the step waiting.
class TutorialStepComponentFeatureUnlock final : public TutorialStepComponent {
public:
    Ref<FeatureUnlockData> featureUnlockData;
    std::string unlockAnimationTargetGUID;
    Ref<ActionChannelSO> actionChannelSO;
    /// An `UnlockFeatureActionScreen`.
    const Template* unlockFeatureActionScreen = nullptr;

    void OnStartStep() override;

private:
    void OnFeatureUnlockAnimationComplete(FeatureUnlockData& feature);
};

}  // namespace rm
