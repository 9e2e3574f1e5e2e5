#pragma once

#include "engine/scene/component.h"

namespace rm {

class SpriteRenderer;

/// The ground marker of a pending area hit: an outline whose fill grows from its authored scale to full size while
/// the hit charges, then vanishes, or fades and then vanishes.
class SkillTelegraph final : public Component {
public:
    bool onChargeCompleteUseFadeTo = false;
    float onChargeCompleteFadeTo = 0.25f;
    float onChargeCompleteFadeToDuration = 0.5f;
    Ref<SpriteRenderer> areaSpriteRenderer;
    Ref<SpriteRenderer> areaFillSpriteRenderer;

    /// From opaque white and the authored fill scale, whatever it was doing.
    SkillTelegraph& Show();
    /// Grows the fill to full size over `duration` seconds, linearly.
    void Charge(float duration);
    void Hide();
    void Cancel() { Hide(); }

private:
    void OnCreated() override;
    void OnChargeComplete();
    void StopTweens() const;

    Vec3 defaultAreaFillScale{1};
};

}  // namespace rm
