/*
 * Plays a slot's flash as one sequence whose frame fade, edge sweep and edge fade run together.
 * `Play` resets the starting look first, so a replay begins from the same state.
 */
#include "meta/talents/go_module_talent_slot_fx.h"

#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace rm {

void GOModuleTalentSlotFX::Play() {
    frameImage->color = frameImage->color.WithAlpha(frameFlashAlpha);
    SetEdgeTop(edgeStartTop);
    edgeImage->color = frameImage->color.WithAlpha(1);
    // Restarting the running sequence avoids two sets of tweens fighting over the same images.
    if (sequence.IsActive()) {
        sequence.Restart();
        return;
    }
    sequence = Sequence::Create(this);
    sequence.AppendCallback([this] {
        if (shineParticles) shineParticles->Play();
    });
    sequence.Append(Tween::Fade(*frameImage, 0, fadeSeconds).SetEase(Ease::InExpo));
    sequence.Join(Tween::To<float>(
                      this, [this] { return EdgeTop(); }, [this](float top) { SetEdgeTop(top); }, 0, fadeSeconds)
                      .SetEase(Ease::InExpo));
    sequence.Join(Tween::Fade(*edgeImage, 0, fadeSeconds).SetEase(Ease::InExpo));
    sequence.OnComplete([this] { sequence = {}; });
}

// `top` is the inset from the slot's top, stored negated: 360 becomes an offset of -360. `EdgeTop`
// reverses this.
void GOModuleTalentSlotFX::SetEdgeTop(float top) const {
    RectLayout& edge = edgeImage->Object().Layout();
    edge.SetOffsets(edge.OffsetMin(), {edge.OffsetMax().x, -top});
}

float GOModuleTalentSlotFX::EdgeTop() const {
    return -edgeImage->Object().Layout().OffsetMax().y;
}

}  // namespace rm
