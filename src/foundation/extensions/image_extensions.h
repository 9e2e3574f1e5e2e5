#pragma once

namespace rm {

class Tintable;

namespace ImageExtensions {

/// Called every frame: the alpha runs from `minAlpha` to `maxAlpha` and back once every `duration` seconds of scaled
/// time, at its lowest on each whole period. The colour stays.
void PulseAlpha(Tintable& image, float duration, float minAlpha, float maxAlpha);

}  // namespace ImageExtensions
}  // namespace rm
