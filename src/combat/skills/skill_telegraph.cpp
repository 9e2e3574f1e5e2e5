/*
 * Drives the marker with tweens: `Charge` scales the fill, and its completion either hides the
 * marker or starts a fade that hides it at its end. `Show` and `Hide` stop those tweens first, so
 * that a completion left over from an earlier charge cannot hide a marker shown again.
 */
#include "combat/skills/skill_telegraph.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace rm {

SkillTelegraph& SkillTelegraph::Show() {
    StopTweens();
    areaSpriteRenderer->color = Color::White();
    areaFillSpriteRenderer->color = Color::White();
    areaFillSpriteRenderer->Object().SetLocalScale(defaultAreaFillScale);
    Object().SetActive(true);
    return *this;
}

void SkillTelegraph::Charge(float duration) {
    SceneObject& fill = areaFillSpriteRenderer->Object();
    fill.SetLocalScale(defaultAreaFillScale);
    Tween::Scale(fill, Vec3(1), duration).SetEase(Ease::Linear).OnComplete([this] { OnChargeComplete(); });
}

void SkillTelegraph::Hide() {
    StopTweens();
    Object().SetActive(false);
}

void SkillTelegraph::OnCreated() {
    // Taken before any charge changes the scale, since `Show` and `Charge` both start from it.
    defaultAreaFillScale = areaFillSpriteRenderer->Object().LocalScale();
}

void SkillTelegraph::OnChargeComplete() {
    if (!onChargeCompleteUseFadeTo) {
        Cancel();
        return;
    }
    // Both fades last equally long, so only the second needs to hide the marker.
    Tween::Fade(*areaSpriteRenderer, onChargeCompleteFadeTo, onChargeCompleteFadeToDuration);
    Tween::Fade(*areaFillSpriteRenderer, onChargeCompleteFadeTo, onChargeCompleteFadeToDuration).OnComplete([this] {
        Hide();
    });
}

void SkillTelegraph::StopTweens() const {
    // The fades run on the renderers and the growth on the fill's object, hence three kills.
    Tweens::Kill(areaSpriteRenderer);
    Tweens::Kill(areaFillSpriteRenderer);
    Tweens::Kill(areaFillSpriteRenderer->Object());
}

}  // namespace rm
