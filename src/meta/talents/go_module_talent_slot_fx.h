#pragma once

#include "engine/tween/sequence.h"
#include "foundation/modules/go_module.h"

namespace rm {

class ParticleSystem;

/// The flash of a talent slot as a level is bought: the frame lights up and a glowing edge sweeps up over it and
/// fades. A purchase while it plays starts it again.
class GOModuleTalentSlotFX final : public GOModule {
public:
    static constexpr float frameFlashAlpha = 0.5f;
    static constexpr float edgeStartTop = 360;
    static constexpr float fadeSeconds = 0.3f;

    using GOModule::GOModule;

    Ref<Image> frameImage;
    /// Stretched over the slot; its top edge is what sweeps.
    Ref<Image> edgeImage;
    Ref<ParticleSystem> shineParticles;

    void Play();

private:
    void SetEdgeTop(float top) const;
    float EdgeTop() const;

    Sequence sequence;
};

}  // namespace rm
