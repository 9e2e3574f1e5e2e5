#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

/// The ears: sources with a spatial blend are heard from the position of this component's object, which is
/// usually the camera. The last one enabled listens; with none the ears stay at the origin.
///
/// The pause and volume are the one listener's, whichever object it is on.
class AudioListener final : public Component {
public:
    /// Holds every source that does not ignore it, where it is, until the pause ends. The game pauses when it goes to
    /// the background.
    static bool IsPaused() { return paused; }
    static void SetPaused(bool value) { paused = value; }
    /// A gain from 0 on everything heard.
    static float Volume() { return volume; }
    static void SetVolume(float value) { volume = value > 0 ? value : 0; }
    static Vec3 Position();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static inline bool paused = false;
    static inline float volume = 1;
    static inline Ref<AudioListener> current;
};

}  // namespace rm
