#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace rm {

class AudioCueSO;

/// What the interface's widgets and screens ask of the sound and the device without knowing who answers: the audio
/// manager plugs in the cue and music calls when it starts, the device its haptics. Unplugged, they do nothing, as a
/// scene without an audio manager stays silent.
class WidgetFeedback {
public:
    static inline std::function<void(Ref<AudioCueSO>)> playOneShot;
    static inline std::function<void(float)> setMusicVolume;
    static inline std::function<void()> lightHaptic;

    static void PlayOneShot(Ref<AudioCueSO> cue) {
        if (playOneShot && cue) playOneShot(cue);
    }
    static void SetMusicVolume(float volume) {
        if (setMusicVolume) setMusicVolume(volume);
    }
    static void LightHaptic() {
        if (lightHaptic) lightHaptic();
    }
};

}  // namespace rm
