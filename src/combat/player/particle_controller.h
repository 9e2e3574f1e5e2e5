#pragma once

#include "engine/core/ref.h"

namespace rm {

class ParticleSystem;

/// How a stop treats the particles already out: let them live out their lives, or take them away at once.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// One of the hero's effects as his animation plays it: one, two or three particle systems that start and stop
/// together. The base does nothing, so a kind plays only what it has.
class ParticleController {
public:
    virtual ~ParticleController() = default;

    /// Gates nothing: kept for the callers that switch effects on and off.
    bool IsEnabled() const { return enabled; }
    virtual void Enable() { enabled = true; }
    virtual void Disable() { enabled = false; }
    virtual bool IsPlaying() const { return false; }
    /// From the beginning; without `forcePlay`, an effect that is playing carries on instead.
    virtual void Play(bool /*withChildren*/, bool /*forcePlay*/) {}
    virtual void Stop(ParticleStopBehavior /*behavior*/, bool /*withChildren*/) {}
    virtual void Emit(int /*amount*/) {}
    /// Notes a scaled time that many seconds from now; nothing reads it yet.
    void DisableSeconds(float seconds);
    float DisabledUntil() const { return disableSeconds; }

protected:
    static void StopOne(ParticleSystem& particle, ParticleStopBehavior behavior, bool withChildren);
    /// Plays from the beginning, even when it is playing already.
    static void Restart(ParticleSystem& particle, bool withChildren);

private:
    float disableSeconds = 0;
    bool enabled = true;
};

class OneParticleController final : public ParticleController {
public:
    explicit OneParticleController(Ref<ParticleSystem> particle) : particle(particle) {}

    bool IsPlaying() const override;
    void Play(bool withChildren, bool forcePlay) override;
    void Stop(ParticleStopBehavior behavior, bool withChildren) override;
    void Emit(int amount) override;

private:
    Ref<ParticleSystem> particle;
};

class TwoParticleController final : public ParticleController {
public:
    TwoParticleController(Ref<ParticleSystem> particle, Ref<ParticleSystem> secondParticle)
        : particle(particle), secondParticle(secondParticle) {}

    bool IsPlaying() const override;
    void Play(bool withChildren, bool forcePlay) override;
    void Stop(ParticleStopBehavior behavior, bool withChildren) override;

private:
    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> secondParticle;
};

/// Always restarts all three when played, and never reports itself playing.
class ThreeParticleController final : public ParticleController {
public:
    ThreeParticleController(Ref<ParticleSystem> particle, Ref<ParticleSystem> secondParticle,
                            Ref<ParticleSystem> thirdParticle)
        : particle(particle), secondParticle(secondParticle), thirdParticle(thirdParticle) {}

    void Play(bool withChildren, bool forcePlay) override;
    void Stop(ParticleStopBehavior behavior, bool withChildren) override;

private:
    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> secondParticle;
    Ref<ParticleSystem> thirdParticle;
};

}  // namespace rm
