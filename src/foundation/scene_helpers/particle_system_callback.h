#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class ParticleSystem;

/// Tells the scene when the particle effect on its object has stopped and its last particle is gone, so that an
/// effect can hide or recycle its object.
class ParticleSystemCallback final : public Component {
public:
    /// Kept for the template's reference; the effect heard is the one on this object.
    Ref<ParticleSystem> system;
    Event<> OnParticleSystemStoppedEvent;

private:
    void OnCreated() override;
    void OnParticleSystemStopped();
};

}  // namespace rm
