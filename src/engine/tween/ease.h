#pragma once

namespace rm {

/// How a tween's progress maps to its value. In eases start slow, out eases end slow, in-out do both. A tween that
/// sets none uses `OutQuad`.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    /// Pulls back before it goes, or goes past the end and returns, by the overshoot (1.70158 unless given).
    InBack,
    OutBack,
    InOutBack,
    /// Springs around the end. The amplitude (at least 1) and the period (0.3 unless given) shape the wobble.
    InElastic,
    OutElastic,
    InOutElastic,
    /// Goes to the end and back as many times as the overshoot says (1 unless given): an odd count ends at the end
    /// value, an even one back at the start. For blinks.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// The eased progress at `t`, from 0 to 1. A non-positive `overshoot` or `period` means the ease's own default.
float Evaluate(Ease ease, float t, float overshoot = 0, float period = 0);

}  // namespace rm
