#pragma once

#include <string_view>

namespace rm {

class AudioMixer;

/// The player's volume settings, 0 to 1, on the mixer's decibel parameters: a straight line from -80 dB (nothing)
/// to 0 dB (full), so 0.9 is -8 dB.
namespace AudioExtensions {

inline constexpr float lowerVolumeBound = -80;
inline constexpr float upperVolumeBound = 0;

void SetVolume(AudioMixer& mixer, std::string_view exposedName, float value);
/// A parameter that the mixer lacks reads as 0, so as muted.
float GetVolume(const AudioMixer& mixer, std::string_view exposedName);

}  // namespace AudioExtensions
}  // namespace rm
