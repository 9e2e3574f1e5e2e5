#pragma once

#include "engine/scene/component.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/sound_emitter.h"

namespace rm {

/// A scene's own music: it starts the cue as the scene starts, on an emitter held for it, and stops it when the
/// scene goes. A scene change resets the emitters anyway, but the soft restart replaces the scenes without one, and
/// the theme would play on under the next scene's.
class SceneMusic final : public Component {
public:
    Ref<AudioCueSO> music;

    /// Stops what this started, unless the emitters were reset and lent out since.
    static void StopHeld(Ref<SoundEmitter>& emitter);

private:
    void OnStarted() override;
    void OnDestroyed() override;

    Ref<SoundEmitter> playing;
};

}  // namespace rm
