#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace rm {

/// A pick-up's flight into whoever collected it. The pick-up sets `OnAnimationComplete` before each flight.
class PickUpAnimationBase : public Component {
public:
    std::function<void()> OnAnimationComplete;

    virtual void Play(SceneObject& transformThatPickedUp) = 0;

protected:
    void Complete() const {
        if (OnAnimationComplete) OnAnimationComplete();
    }
};

}  // namespace rm
