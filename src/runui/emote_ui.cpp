/*
 * Turns emotes into animator states and plays them, either directly or by a draw against a pool's
 * chance. Idle steps from IdleDetector lead to the same draw, and the player's activity clears the
 * bubble.
 */
#include "runui/emote_ui.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "runui/idle_detector.h"

namespace rm {

const std::string& EmoteUI::StateOf(EmoteType type) {
    static const std::array<std::string, 8> states{"Emote_go!",         "Emote_angry", "Emote_sweat",
                                                   "Emote_exclamation", "Emote_dots",  "Emote_musicnote",
                                                   "Emote_question",    "Emote_sleep"};
    const auto index = static_cast<std::size_t>(type);
    // A number past the table shows no bubble instead of reading out of bounds.
    return index < states.size() ? states[index] : noopState;
}

void EmoteUI::OnCreated() {
    Instance = this;
    IdleDetector::OnBecameIdle.Add(this, &EmoteUI::OnBecameIdle);
    IdleDetector::OnBecameActive.Add(this, &EmoteUI::OnBecameActive);
}

void EmoteUI::OnDestroyed() {
    IdleDetector::OnBecameIdle.Remove(this);
    IdleDetector::OnBecameActive.Remove(this);
}

void EmoteUI::Play(EmoteType type) {
    anim->Play(StateOf(type));
}

void EmoteUI::StopPlaying() {
    anim->Play(noopState);
}

void EmoteUI::TryPlay(const std::vector<EmoteType>& emotes, float chance) {
    // The empty check comes first, so the pick below always has something to choose from.
    if (emotes.empty() || !ShouldShowEmote(chance)) return;
    Play(GetRandomEmoteType(emotes));
}

void EmoteUI::PlayLuck(LuckType luckType) {
    for (const EmotePoolLuck& pool : luckEmotes) {
        if (pool.luckType != luckType) continue;
        TryPlay(pool.emotes, pool.chance);
        // Later pools of the same luck are not tried, even when the draw showed nothing.
        return;
    }
}

bool EmoteUI::ShouldShowEmote(float chance) {
    return chance >= Random::Float(0, 1);
}

EmoteType EmoteUI::GetRandomEmoteType(const std::vector<EmoteType>& emotes) {
    return Random::Pick(emotes);
}

void EmoteUI::OnBecameIdle(int step) {
    // With the setting at 4, steps 1 to 3 return here, 4 tries the pool, and 5 and later pass
    // because the repeater is on.
    if (!idleEmoteRepeater && step != IdleDetector::Settings::showEmoteOnIdleStep) return;
    TryPlay(idlePool);
    idleEmoteRepeater = true;
}

void EmoteUI::OnBecameActive() {
    idleEmoteRepeater = false;
    StopPlaying();
}

}  // namespace rm
