#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/tooltips/tooltip_base.h"

namespace rm {

class Canvas;
class RewardTooltip;
class TalentTooltip;
struct TooltipData;

/// The one place tooltips show, at most one at a time, on a canvas of their own that is on only while one shows.
/// The record's kind chooses the tooltip. Nothing here closes a tooltip when the player taps elsewhere: the scene
/// wires a tap catcher on the canvas to `HideTooltip`.
class TooltipController final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<RewardTooltip> rewardTooltip;
    Ref<TalentTooltip> talentTooltip;

    /// The controller made last; empty once its scene has gone.
    static Ref<TooltipController> Instance() { return instance; }

    /// Hides whatever shows first. A record of a kind no tooltip shows, or none, is only warned of.
    void Show(Vec3 position, const TooltipData* data);
    void HideTooltip();

private:
    void OnCreated() override;

    static inline Ref<TooltipController> instance;
    Ref<TooltipBase<>> currentTooltip;
};

}  // namespace rm
