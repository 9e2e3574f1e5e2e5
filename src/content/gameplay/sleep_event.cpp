#include "content/gameplay/sleep_event.h"

#include "content/fight/enemy_templates.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "run/events/sleep_system.h"

namespace rm {
namespace {

/// Behind the hero, who stands in front of it, and above the scenery of the road.
constexpr int tentSortingOrder = -5;
/// The night grows the tent to four fifths of its art; the art is drawn at this scale, so that the pitched tent is
/// wider than the hero and its peak stands over his head.
constexpr float tentArtScale = 1.9f;

void BuildSleepEvent(Builder root) {
    SleepSystem& sleep = root.Add<SleepSystem>();
    sleep.icon = &Sprite::Get("icons/tent");
    // The hero walks on into the night with the dots after his caption; the night's own panel sets the button again.
    sleep.advanceButtonDotsAnimation = true;
    sleep.toastChannelSO = &Assets().toasts;
    sleep.playerPositionY = &Enemies().playerPositionY;
    sleep.inGameCurrencyCollected = &RunValues().inGameCurrency;
    SleepEventChannels& channels = SleepChannels();
    sleep.OnWillSleep = &channels.onWillSleep;
    sleep.OnSleep = &channels.onSleep;
    sleep.OnWakeUp = &channels.onWakeUp;

    const Builder tent = root.Child("tent").Scale(0);
    SpriteRenderer& renderer = tent.Child("art").Scale(tentArtScale).Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get("props/tent");
    renderer.sortingOrder = tentSortingOrder;
    sleep.tent = tent;
}

}  // namespace

SleepEventChannels& SleepChannels() {
    return Immortal<SleepEventChannels>();
}

const Template& SleepEventTemplate() {
    static const Template sleep{"sleep", BuildSleepEvent};
    return sleep;
}

}  // namespace rm
