/*
 * Simulates particles in world space and draws them as quads through the main camera. Each update
 * ages and moves the live particles, drops the expired ones, then emits from the steady rate and
 * the bursts. `Play` and `Stop` only switch emission, so particles already out live on, and
 * `onStopped` waits for the last of them.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/world_quad.h"
#include "engine/time/time.h"

namespace rm {

/// Each system starts from a seed of its own, in the order they are made, so a run looks the same every time.
std::uint64_t ParticleSystem::NextSeed() {
    static std::uint64_t made = 0;
    // Counting starts at 1, so the first seed is not 0. The product may wrap, but the multiplier
    // is odd, so different counts still give different seeds.
    return 0x9e3779b97f4a7c15ull * ++made;
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : Object().FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        call(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A system already playing keeps its place in the cycle.
        if (system.playing) return;
        system.playing = true;
        system.awaitingStop = true;
        system.cycleTime = 0;
        system.unemitted = 0;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    // Starts this system alone; others below it follow their own `playOnEnable`.
    if (playOnEnable) Play(false);
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = Object().Position();
    // What exceeds `maxParticles` is dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        // The spread is the full angle: 30 degrees around 90 gives 75 to 105.
        const float angle = glm::radians(directionDegrees + random.Float(-0.5f, 0.5f) * spreadDegrees);
        // The floor keeps `Draw` from dividing by a zero lifetime.
        const float life = std::max(Pick(lifetime), 1e-3f);
        particles.push_back({origin, Vec2(std::cos(angle), std::sin(angle)) * Pick(speed), 0, life, Pick(size)});
    }
}

void ParticleSystem::OnUpdate() {
    Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += Vec3(particle.velocity * seconds, 0);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing) {
        const float from = cycleTime;
        cycleTime += seconds;
        // The fraction is carried over: at 10 per second and steps of 0.016, the seventh reaches
        // 1.12, emits one and keeps 0.12.
        unemitted += emissionRate * seconds;
        const int steady = static_cast<int>(unemitted);
        unemitted -= steady;
        int count = steady;
        for (const Burst& burst : bursts) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once.
            if (burst.time >= from && burst.time < cycleTime) count += burst.count;
        }
        if (cycleTime >= duration) {
            if (looping && duration > 0) {
                // With a duration of 2, a step from 1.9 to 2.1 wraps to 0.1, and the bursts before
                // 0.1 in the new cycle fire now.
                cycleTime = std::fmod(cycleTime, duration);
                for (const Burst& burst : bursts) {
                    if (burst.time < cycleTime) count += burst.count;
                }
            } else {
                playing = false;
            }
        }
        Emit(count);
    }

    if (!playing && particles.empty() && awaitingStop) {
        // Cleared before the hook runs, so a handler that calls `Play` can arm it again.
        awaitingStop = false;
        onStopped.Raise();
    }
}

SortKey ParticleSystem::Key() const {
    // The camera looks along +z, so a smaller z is nearer and needs the greater depth.
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void ParticleSystem::Draw(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (particles.empty() || !camera) return;
    // Uses the largest starting size, so that one region serves all the particles.
    const float factor = camera->PixelsPerWorldUnit() * size.max / Screen::PixelsPerUnit() /
                         (sprite ? std::max(sprite->Size().x, sprite->Size().y) : 1);
    const AtlasRegion region = sprite ? sprite->Region(factor) : AtlasRegion::White();
    // The longer side becomes 1, so a particle's size is the length of that side: a 2 by 1 sprite
    // gives 1 by 0.5.
    const Vec2 aspect = sprite ? sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) : Vec2(1);
    const Mat4 toWindow = camera->WorldToWindowMatrix();
    const Rect visible = ViewportRect();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float across = particle.size * LerpUnclamped(sizeOverLife.min, sizeOverLife.max, life);
        const Color color = LerpUnclamped(startColor, endColor, life);
        const Rect local = Rect::Around(Vec2(particle.position), aspect * across);
        AddWorldQuad(list, toWindow, visible, region, local, Vec2(0), Vec2(1), color, blend);
    }
}

}  // namespace rm
