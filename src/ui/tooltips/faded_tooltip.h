#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/core/ref.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/sequence.h"
#include "ui/tooltips/tooltip_base.h"

namespace rm {

/// How every tooltip panel comes and goes: it is put at the given position and fades in over 0.2 s, taking taps
/// while it shows; hiding stops the fade where it is and clears the panel at once.
template <class Data>
class FadedTooltip : public TooltipBase<Data> {
public:
    static constexpr float fadeSeconds = 0.2f;

    Ref<CanvasGroup> cg;
    Ref<RectLayout> rt;

    void Hide() override {
        if (showSeq.IsPlaying()) showSeq.Kill();
        cg->alpha = 0;
        cg->blocksRaycasts = false;
        cg->interactable = false;
    }

protected:
    /// At the position, then fading in; the subclass has filled the panel first.
    void FadeIn(Vec3 position) {
        this->Object().SetPosition(position);
        cg->blocksRaycasts = true;
        cg->interactable = true;
        showSeq = Sequence::Create(this);
        // From the alpha the last hide left, 0.
        showSeq.Append(Tween::Fade(*cg, 1, fadeSeconds));
        showSeq.OnKill([this] { showSeq = {}; });
    }

private:
    Sequence showSeq;
};

}  // namespace rm
