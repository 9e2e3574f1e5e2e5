#pragma once

#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;

/// An enemy's sounds, each played once through the audio manager when it is set.
class EnemyAudio final : public Component {
public:
    Ref<AudioCueSO> deathAudio;
    Ref<AudioCueSO> damageAudio;

    void PlayDeath() const;
    void PlayDamage() const;
};

}  // namespace rm
