#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "platform/draw_types.h"

namespace rm {

class Sprite;

/// A short effect of many small sprites: sparks, dust, coins bursting out. It emits at a steady rate and in timed
/// bursts from its object's position, in directions within a spread; each particle flies under gravity, grows or
/// shrinks and changes colour over its life. Particles keep their world positions once emitted. It draws its own
/// chances, so an effect never disturbs the game's replayable ones.
///
/// Play, stop and clear reach the systems on child objects too, unless told otherwise. After it has stopped, or
/// played out a duration without looping, `onStopped` is raised once its last particle has gone.
class ParticleSystem final : public Drawable {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };
    struct Burst {
        float time = 0;  ///< Seconds into each cycle.
        int count = 0;
    };

    /// Null draws plain squares.
    const Sprite* sprite = nullptr;
    float duration = 1;
    bool looping = true;
    bool playOnEnable = true;
    bool unscaledTime = false;
    float emissionRate = 10;  ///< Per second.
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Range lifetime{1, 1};
    Range speed{1, 1};            ///< World units a second.
    Range size{0.2f, 0.2f};       ///< World units across.
    float directionDegrees = 90;  ///< Anticlockwise from +x: up by default.
    float spreadDegrees = 360;    ///< The whole angle around that direction.
    float gravity = 0;            ///< World units a second squared, downwards.
    Range sizeOverLife{1, 1};     ///< Factors on the size at birth and at death.
    Color startColor;
    Color endColor;
    int sortingLayer = 0;
    int sortingOrder = 0;
    BlendMode blend = BlendMode::Normal;

    Event<> onStopped;

    void Play(bool withChildren = true);
    /// Emits no more; what has been emitted lives out its life.
    void Stop(bool withChildren = true);
    /// Removes every particle at once.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    void Seed(std::uint64_t seed) { random = RandomGenerator(seed); }

    bool IsPlaying() const { return playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    SortKey Key() const override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
    };

    void OnEnabled() override;
    void OnUpdate() override;
    void Advance(float seconds);
    float Pick(Range range) { return random.Float(range.min, range.max); }
    template <class F>
    void ForEachSystem(bool withChildren, F call);

    static std::uint64_t NextSeed();

    std::vector<Particle> particles;
    RandomGenerator random{NextSeed()};
    float cycleTime = 0;
    float unemitted = 0;
    bool playing = false;
    bool awaitingStop = false;
};

}  // namespace rm
