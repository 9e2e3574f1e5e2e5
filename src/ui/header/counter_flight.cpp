/*
 * Flies pooled icons to a counter and runs its label up once the first of them lands. Fly picks
 * that icon ahead of time by flight length, and OnArrival recognises it and starts the tween.
 * Every icon goes back to the pool as it lands.
 */
#include "ui/header/counter_flight.h"

#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"

namespace rm {

void CounterFlight::Cancel() {
    // A running count has already cleared firstToHeader, so there is only the tween to stop;
    // before that, forgetting the icon is enough to keep a count from starting.
    if (upTween.IsPlaying()) {
        upTween.Kill();
    } else {
        firstToHeader = nullptr;
    }
}

void CounterFlight::Write(std::string text) {
    label->SetText(std::move(text));
}

void CounterFlight::Fly(float from, float to, Vec2 start, Vec2 end, const Curve& fadeEasingCurve) {
    previousValue = from;
    finalValue = to;
    Ref<HeaderCurrency> first;
    float shortest = 0;
    for (int i = 0; i < amountToSpawn; ++i) {
        HeaderCurrency& icon = *poolChannel->Pool()->Get();
        if (spawnRadius) icon.spawnRadius = *spawnRadius;
        // The icons outlive this counter when the header goes first; then they land unseen.
        const Sequence flight =
            icon.DOAnimateToHeader(start, end, fadeEasingCurve, [self = Ref(this)](HeaderCurrency& landed) {
                if (self) self->OnArrival(landed);
            });
        const float seconds = flight.Duration();
        // Flights of 0.9, 0.7 and 0.8 seconds make the second icon the first to land; on a tie the
        // earlier one stays.
        if (!first || seconds < shortest) {
            first = icon;
            shortest = seconds;
        }
    }
    firstToHeader = first;
}

void CounterFlight::OnArrival(HeaderCurrency& icon) {
    if (firstToHeader == Ref<HeaderCurrency>(icon)) {
        upTween = Tween::To<float>(
            this, [this] { return previousValue; },
            [this](float value) {
                previousValue = value;
                Write(format(value));
            },
            finalValue, countUpSeconds);
        upTween.OnKill([this] { upTween = {}; });
        // Cleared because the icon returns to the pool and may fly again.
        firstToHeader = nullptr;
    }
    if (AudioManager::instance && arrivalAudio) AudioManager::instance->PlayOneShot(arrivalAudio);
    if (onAddParticle) onAddParticle->Play();
    poolChannel->Pool()->Release(icon);
}

}  // namespace rm
