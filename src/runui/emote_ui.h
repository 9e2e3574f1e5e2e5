#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "runui/emote_type.h"

namespace rm {

class Animator;

/// The bubble over the hero's head. Stage events make him react through it (a find, a luck, a fight, the night),
/// and it answers the idle hint: from the idle emote step on, every step tries the idle pool, until the player acts.
class EmoteUI final : public Component {
public:
    /// The animator state that shows no bubble.
    static inline const std::string noopState = "Noop";

    static inline Ref<EmoteUI> Instance;

    Ref<Animator> anim;
    EmotePool idlePool;
    EmotePool scavengeStartPool;
    EmotePool scavengeLeavePool;
    EmotePool scavengeLeaveSuccessPool;
    EmotePool scavengeLeaveFailPool;
    std::vector<EmotePoolLuck> luckEmotes;
    EmotePool battleStartEmotes;
    EmotePool battleEndEmotes;

    /// The animator state of each emote.
    static const std::string& StateOf(EmoteType type);

    void Play(EmoteType type);
    void StopPlaying();
    /// With probability `chance`, one of the emotes.
    void TryPlay(const std::vector<EmoteType>& emotes, float chance);
    void TryPlay(const EmotePool& pool) { TryPlay(pool.emotes, pool.chance); }
    /// The first pool of that luck, if any.
    void PlayLuck(LuckType luckType);
    void PlayScavengeStart() { TryPlay(scavengeStartPool); }
    void PlayScavengeLeave() { TryPlay(scavengeLeavePool); }
    void PlayScavengeLeave(bool isSuccess) { TryPlay(isSuccess ? scavengeLeaveSuccessPool : scavengeLeaveFailPool); }
    void PlayBattleStart() { TryPlay(battleStartEmotes); }
    void PlayBattleEnd() { TryPlay(battleEndEmotes); }

    /// A chance of 1 always holds, and one of 0 only when the draw is exactly 0.
    static bool ShouldShowEmote(float chance);
    static EmoteType GetRandomEmoteType(const std::vector<EmoteType>& emotes);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnBecameIdle(int step);
    void OnBecameActive();

    bool idleEmoteRepeater = false;
};

}  // namespace rm
