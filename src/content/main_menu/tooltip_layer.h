#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/builder.h"

namespace rm {

class TalentData;
struct Reward;

/// The menu's tooltips: a canvas above the pop-ups with the reward and talent panels and the `TooltipController`
/// that shows them. While one shows, a clear catcher over the whole screen takes the next tap anywhere else and
/// hides it. The talent checkpoints' requests for a tooltip are heard here.
void BuildTooltipLayer(Builder layer);

/// What a reward holds, pointing at `at`, on the tooltip layer of the scene; nothing without one.
void ShowRewardTooltip(Vec3 at, const Reward& reward);
/// A talent's title and description in the player's language, likewise.
void ShowTalentTooltip(Vec3 at, const Ref<TalentData>& talent);

}  // namespace rm
