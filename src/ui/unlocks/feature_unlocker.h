#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace rm {

class ActionChannelSO;
class FeatureUnlockData;
class Template;

/// Reveals a part of the menu once its feature is unlocked, as the scene starts. A feature recorded before shows at
/// once through `OnUnlocked`. One newly reached is recorded and shown through `OnUnlockedFirstTime`: silently, or,
/// with `useUnlockFeatureAnimation`, after its announcement has flown the icon to its place, in its turn among the
/// menu's entry pop-ups. A feature whose condition is not met yet is checked again the next time the scene starts.
class FeatureUnlocker : public Component {
public:
    struct FeatureAnimation {
        enum class AnimateTo { TransformPosition = 0, CustomPosition = 1 };

        AnimateTo animateTo = AnimateTo::TransformPosition;
        Ref<SceneObject> animateToTransform;
        Vec2 animateToCustomPosition{0};
        Ref<ActionChannelSO> actionChannelSO;
        /// The announcement, an `UnlockFeatureActionScreen`.
        const Template* unlockFeatureActionScreen = nullptr;
        /// Its place in the entry pop-ups' queue.
        int unlockOrder = 0;

        /// The world point the icon flies to: the target object's, or the custom point whenever that is chosen.
        Vec2 GetPositionToAnimateTo() const;
    };

    Ref<FeatureUnlockData> featureUnlockData;
    bool useUnlockFeatureAnimation = false;
    FeatureAnimation featureAnimation;
    /// What to show: for a feature known already, and for one unlocked just now.
    Event<> OnUnlocked;
    Event<> OnUnlockedFirstTime;

    virtual void UnlockFeature(bool firstTime);

protected:
    void OnStarted() override;

private:
    static Routine Announce(Ref<FeatureUnlocker> unlocker);
    void OnFeatureUnlockAnimationComplete(FeatureUnlockData& feature);
};

}  // namespace rm
